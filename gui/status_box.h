#pragma once
// The status box of the main window.

// Writes an entity count into the class's field of the status box.
void statusBoxSetCount(int cls, int count);
// Paints the status box (when it exists, is shown and has a window).
void guiPaintStatusBox();
// Docks a floating status box beside the text window; floats a docked one.
void guiDockStatusBox();
void guiFloatStatusBox();
// The window-table index of the status box (0 when there is none).
int guiStatusBoxWindow();

namespace yv {
// How often the status box was painted, docked and floated (until the status
// box exists, tests read what the procedures asked of it).
struct StatusBoxRequests {
  int paints = 0, docks = 0, floats = 0;
  int window = 0;  // the index guiStatusBoxWindow gives
};
StatusBoxRequests& statusBoxRequests();
}  // namespace yv
