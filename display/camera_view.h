#pragma once
// The 3D view set from a camera: eye, target and up vector.

// Sets the view with the eye at `eye` looking at `target`, `up` upwards,
// as view number `view`, with the eye height setting in effect, and draws
// the picture; keyPressed is 1 when a key was pressed during the drawing.
void Set_Camera_View(const double* eye, const double* target, const double* up, int view,
                     double eyeHeight, int& keyPressed);
