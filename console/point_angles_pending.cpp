#include "base/pending.h"
#include "console/point_angles.h"
#include "database/point_store.h"
#include "geometry/space_vectors.h"

// Pending: the console's angle routine is not built yet; the angle between
// the two directions, oriented by their cross product.
void Angle_At_Point(int a, int b, int c, double& angle) {
  YV_PENDING();
  angle = 0.0;
  if (a == c || c == 0) return;
  double pa[3], pb[3], pc[3];
  Get_Point_Xyz(a, pa[0], pa[1], pa[2]);
  Get_Point_Xyz(b, pb[0], pb[1], pb[2]);
  Get_Point_Xyz(c, pc[0], pc[1], pc[2]);
  double u[3], v[3], lu = 0, lv = 0;
  Direction_And_Length_3D(pb[0], pb[1], pb[2], pa[0], pa[1], pa[2], u[0], u[1], u[2], lu);
  Direction_And_Length_3D(pb[0], pb[1], pb[2], pc[0], pc[1], pc[2], v[0], v[1], v[2], lv);
  Take_Vector_Error();
  if (lu <= 0.0 || lv <= 0.0) return;
  Oriented_Angle_3D(u[0], u[1], u[2], v[0], v[1], v[2], angle);
}
