#pragma once
// What the display layer does for the dialog layer: the screen-save notice
// before a dialog comes up, the repaint of the drawing window after one goes,
// and forgetting the last key typed while a dialog had the keyboard.

// 11: a dialog comes up (the backing-store image is copied to the drawing
// window first); -9: the drawing window's saved image is dropped.
void screen_save_notice(int code);
// Repaints the drawing window (the saved image when there is one, else a
// redraw); 0.
int expose_drawing();
// Sets the drawing window's last key code to 0.
void clear_window_key();
// The 0x00BBGGRR colour of pen n of the display colour table.
unsigned get_pen_rgb(int n);
