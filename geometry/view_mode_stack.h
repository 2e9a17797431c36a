#pragma once
// The 3D mode of the current viewport pushed and popped around drawing that
// is already in projected coordinates.

// A mode of 0 or more is pushed as the current 3D mode (0 a plain 2D view);
// a negative value pops the previous mode.
void Push_View_Mode(int mode);
