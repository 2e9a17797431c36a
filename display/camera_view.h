#pragma once
// The 3D view set from a camera: eye, target and up vector.

// The eye height setting of the camera animations: how far the eye stands
// above the path along the up vector. 1.0 outside a walk-through or
// fly-over.
struct Camera_Settings_Record {
  double eyeHeight = 1.0;
};
extern Camera_Settings_Record Camera_Settings;

// Sets the view with the eye at `eye` looking at `target`, `up` upwards,
// as view number `view`, with the eye height setting in effect, and draws
// the picture; keyPressed is 1 when a key was pressed during the drawing.
// The view left is pushed on the view history.
void Set_Camera_View(const double* eye, const double* target, const double* up, int view,
                     double eyeHeight, int& keyPressed);

namespace yv {
// The eye of Set_Camera_View: raised by the eye height along the unit up
// vector (up unchanged when it has no length).
void raisedEye(const double* eye, const double* up, double eyeHeight, double* raised);
}  // namespace yv
