// Dropping a point onto a level (a plane z = level) along the view
// direction, as the point input places picked positions on a working level.
#include "display/view_transforms.h"
#include "geometry/plane_space.h"
#include "geometry/space_vectors.h"
#include "geometry/view_projection.h"

namespace {

using Apply = void (*)(double&, double&, double&);

// Moves the point along the unit direction (from `from` to `to`) onto the
// level; a direction parallel to the level sets only z. Returns 1 then.
int dropAlong(const double* from, const double* to, double& x, double& y, double& z, double level) {
  double d[3] = {0.0, 0.0, 0.0}, length = 0.0;
  Direction_And_Length_3D(from[0], from[1], from[2], to[0], to[1], to[2], d[0], d[1], d[2], length);
  Take_Vector_Error();
  int parallel = 0;
  Intersect_Line_Plane(0.0, 0.0, 1.0, -level, x, y, z, d[0], d[1], d[2], x, y, z, parallel);
  if (parallel != 0) z = level;
  return parallel;
}

void mapEyeAndTarget(Apply apply, double* eye, double* target) {
  Get_Eye_And_Target(eye, target);
  apply(eye[0], eye[1], eye[2]);
  apply(target[0], target[1], target[2]);
}

}  // namespace

void Transform_Onto_Level_Checked(double& x, double& y, double& z, double level, int& parallel) {
  double eye[3], target[3];
  mapEyeAndTarget(Apply_Transform_1, eye, target);
  Apply_Transform_1(x, y, z);
  parallel = dropAlong(eye, target, x, y, z, level);
}

void Transform_Onto_Level(double& x, double& y, double& z, double level) {
  int parallel = 0;
  Transform_Onto_Level_Checked(x, y, z, level, parallel);
}

void Transform_Curve_Onto_Level(double& x, double& y, double& z, double level) {
  double eye[3], target[3];
  mapEyeAndTarget(Apply_Transform_9, eye, target);
  Apply_Transform_9(x, y, z);
  const double from[3] = {x, y, z};
  dropAlong(from, eye, x, y, z, level);
}
