/*
 * Passes the engine's mode code on unchanged to the main window's layout code.
 */
#include "gui/display_modes.h"

#include "gui/main_layout.h"

void Set_Display_Mode(int mode) { guiSetDisplayMode(mode); }
