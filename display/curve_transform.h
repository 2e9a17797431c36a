#pragma once
// The plane of a curve: transformation pair 5 of the stack (transformations
// 9 model to curve plane, 10 curve plane to model) from the curve's origin
// and the rotation stored in its record.

// Pair 5 from curve |n|: the origin is the first point of its chain that
// exists (none: the origin of the model), the rotation words 3 to 8. A curve
// with no rotation at the model origin leaves the pair off.
void Set_Curve_Transform(int n);
// The same with the given origin and the rotation of the curve loaded last.
void Set_Curve_Transform_At(double x, double y, double z);
// Point p as the curve drawer takes it: mapped into the curve's plane with
// z = 0 while pair 5 is on, else as stored.
void Get_Curve_Plane_Point(int p, double& x, double& y, double& z);
