#pragma once
// Continuous cursor tracking: the pointer's position while a button is held
// down, read again and again (freehand sketching).

// The next position of the pointer; status as Get_Point's (3 or more: the
// button was released or the user cancelled).
void Track_Cursor_Position(double& x, double& y, double& z, int& status);
