#pragma once
// The highlight state of candidate flashing: -2 while candidates are shown
// flashed (the pen styles and the symbol and plane drawers then draw with
// the highlight pen -2), 0 otherwise. Kept in Pen_State.highlightColour.

int Get_Highlight_State();
// -2 highlights; any other value goes back to normal drawing (line style -1).
// Both forms make the next pen setting reach the device again.
void Set_Highlight_State(int value);
