#pragma once
// The plane of a circle entity for the circle commands and the kernel.

// When circle n has a normal vector, transformation 1 maps its plane onto the
// drawing plane; otherwise transformation 1 is off. status is always 0.
void Set_Circle_Plane(int n, int& status);
