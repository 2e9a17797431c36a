#pragma once
// Points as the current view shows them, for the commands above the
// display that compare positions on the screen: the view's coordinates of
// a point, whether the view or the drawing is 3D, and the tolerance within
// which two positions are the same.
#include "database/point_store.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"

namespace yv::view_points {

inline void pointInView(double x, double y, double z, double& u, double& v) {
  View_Project_Point(x, y, z, u, v);
}
inline void storedPointInView(int n, double& u, double& v) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  View_Project_Point(x, y, z, u, v);
}
inline bool threeD() { return Is_3D_Active() != 0; }
inline double coincidence() { return Drawing_Scale_Common.coincidenceTolerance; }

}  // namespace yv::view_points
