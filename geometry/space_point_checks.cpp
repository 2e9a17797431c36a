// Point checks of space points: on a line in space, and distance in the view.
#include <cmath>
#include <utility>

#include "geometry/drawing_scale.h"
#include "geometry/kernel_messages.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_space.h"
#include "geometry/view_projection.h"

void Check_Point_On_Line_3D(double px, double py, double pz, double& ax, double& ay, double& az,
                            double& bx, double& by, double& bz, int& mode) {
  if (!Points_Collinear_3D(ax, ay, az, bx, by, bz, px, py, pz)) {
    if (mode != 0) yv::showKernelMessage(yv::kMsgPointNotOnLine);
    mode = 1;
    return;
  }
  mode = 0;
  const double same = Drawing_Scale_Common.coincidenceTolerance;
  if (std::fabs(px - bx) < same && std::fabs(py - by) < same && std::fabs(pz - bz) < same) {
    // The line is turned round so that it starts at the given point.
    std::swap(ax, bx);
    std::swap(ay, by);
    std::swap(az, bz);
  }
}

double Projected_Distance_2D(double x1, double y1, double z1, double x2, double y2, double z2) {
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  View_Project_Point(x1, y1, z1, u1, v1);
  View_Project_Point(x2, y2, z2, u2, v2);
  return Distance_2D(u1, v1, u2, v2);
}
