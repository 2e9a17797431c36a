#pragma once
// The device drawing mode: 0 normal, 1 erase in the background colour,
// 2 XOR highlight (drawing the same lines twice restores the screen).

// Sets the drawing mode; -99 goes back to the mode before the last change.
void Set_Drawing_Mode(int mode);
// The current drawing mode.
int Get_Drawing_Mode();
