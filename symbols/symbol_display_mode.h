#pragma once
// A symbol shown again in a display mode a program asks for.

// Redisplays symbol n on its own layer. A reference symbol is always shown
// in mode 1 (mode unchanged). Other symbols take mode 1 or 2 as given; any
// other mode is asked (message 252, yes/no 894: yes 1, no 2) and the
// answer written back; mode 1 of a slanted text is shown in mode 2 with
// message 547. A cancelled question leaves the symbol off the screen until
// the next redraw, and the mode as it was. Both modes draw the symbol as it
// is stored: nothing is made of its strokes.
void Show_Symbol_In_Mode(int n, int& mode);
