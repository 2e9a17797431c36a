#pragma once
// Hiding the floating toolboxes while a command draws over the drawing
// window, with the matching screen-save steps.

// toolbox_hiding_mode (code) is declared with the device output services.
#include "graphics/device_output.h"

// The hiding state is kept with the view flags (View_Mode.hiding).
#include "graphics/view_mode.h"

int set_toolbox_hiding(int& n);
int toolbox_hiding_restore(int& code);
// The hiding mode word; 0 while suspended.
int toolbox_hiding_active();
