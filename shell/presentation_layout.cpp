/*
 * Passes on the window layer's answer and keeps no state here.
 */
#include "shell/presentation_layout.h"

#include "gui/command_path.h"

int yv::menuCommandWaiting() { return gxIsCommandQueued(); }
