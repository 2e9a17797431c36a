#pragma once
// A stored point in the frame of an entity's plane, where only its two
// coordinates in that plane matter.
#include "database/point_store.h"

namespace yv::frame_point {

struct Plane_Point {
  double x = 0, y = 0;
};

// Point p taken into the frame by one of the model-to-local transformations
// (display/view_transforms.h); its height above the plane is dropped.
inline Plane_Point pointInFrame(int p, void (*toFrame)(double&, double&, double&)) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  toFrame(x, y, z);
  return {x, y};
}

}  // namespace yv::frame_point
