#pragma once
// What the display layer does for the dialog layer: the screen-save notice
// before a dialog comes up, the repaint of the drawing window after one goes,
// and forgetting the last key typed while a dialog had the keyboard.

// The screen-save state change for a dialog (screen_state): 11, a dialog
// comes up: the drawing area is kept in the backing store (an image put back
// on the screen counts as kept), so that the repaint after the dialog copies
// it back instead of redrawing; -9: the drawing window's saved image is
// dropped.
void screen_save_notice(int code);
// Repaints the drawing window (the saved image when there is one, else a
// redraw); 0.
int expose_drawing();
// Sets the drawing window's last key code to 0: a modifier key pressed over
// the drawing and let go in a dialog does not shift the next function key.
void clear_window_key();
// The 0x00BBGGRR colour of pen n of the display colour table, as
// yvGetPenRGB gives it (-1 the current colour, a pen outside the table pen 1).
unsigned get_pen_rgb(int n);
