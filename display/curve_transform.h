#pragma once
// The plane of a curve: transformation pair 5 of the stack (transformations
// 9 model to curve plane, 10 curve plane to model) from the curve's origin
// and the rotation stored in its record.
#include "display/transform_stack.h"
#include "geometry/point_transform.h"

// Pair 5 from curve |n|: the origin is the first point of its chain that
// exists (none: the origin of the model), the rotation words 3 to 8. A curve
// with no rotation at the model origin leaves the pair off.
void Set_Curve_Transform(int n);
// The same with the given origin and the rotation of the curve loaded last.
void Set_Curve_Transform_At(double x, double y, double z);
// Point p as the curve drawer takes it: mapped into the curve's plane with
// z = 0 while pair 5 is on, else as stored.
void Get_Curve_Plane_Point(int p, double& x, double& y, double& z);

namespace yv {
namespace curve_plane {
inline constexpr int kToPlane = 9, kToModel = 10;  // the pair's transformations
}
// A point read as stored taken as Get_Curve_Plane_Point gives it: inline for
// the expansion of a chain, which maps every point it reads.
inline void intoCurvePlane(double& x, double& y, double& z) {
  if (transformPairOn(transform::kCurvePair) == 0) return;
  // Transformation 9 alone: the z it works out is dropped for the plane's 0.
  double pz = z;
  transformPoint4x4(transformMatrix(curve_plane::kToPlane), x, y, pz);
  z = 0.0;
}
}  // namespace yv
