#pragma once
// Pen moves and draws to model points, and the device pen colour.

// Moves the pen to a 3D model point.
void Move_To_XYZ(double x, double y, double z);
// Draws from the last 3D point to a 3D model point.
void Draw_To(double x, double y, double z);
// Sets the device pen colour by number (ignored while the echo is on).
void Set_Colour_Number(int n);
