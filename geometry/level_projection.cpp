#include "geometry/level_projection.h"

#include <cmath>

#include "geometry/local_axes.h"
#include "geometry/view_records.h"

namespace {

// The direction in world coordinates along which the screen sees the
// point: the view direction, from the eye through the point in a
// perspective view, straight down in a plan view.
void sightDirection(double x, double y, double z, double* d) {
  const View3D_State_Record& v = View3D_State;
  d[0] = 0.0, d[1] = 0.0, d[2] = 1.0;
  if (v.currentMode <= 0) return;
  const bool perspective = v.perspective != 0 || v.currentMode >= yv::kViewPerspective;
  const double p[3] = {x, y, z};
  double length = 0.0;
  for (int c = 0; c < 3; ++c) {
    d[c] = perspective ? p[c] - v.currentEye[c] : v.viewDirection[c];
    length += d[c] * d[c];
  }
  if (length > 0.0) return;
  d[0] = 0.0, d[1] = 0.0, d[2] = 1.0;  // the eye on the point: nothing to go by
}

}  // namespace

void Point_Onto_Level_In_View(double& x, double& y, double& z, double level) {
  double d[3];
  sightDirection(x, y, z, d);
  // The direction in local coordinates: the difference of two local points.
  double ax = x, ay = y, az = z;
  double bx = x + d[0], by = y + d[1], bz = z + d[2];
  World_To_Local(ax, ay, az);
  World_To_Local(bx, by, bz);
  const double dx = bx - ax, dy = by - ay, dz = bz - az;
  x = ax, y = ay, z = az;
  // A line of sight along the level plane never meets it: the point keeps
  // its place on the screen as nearly as it can, dropped onto the level.
  if (std::fabs(dz) > 1e-12 * std::sqrt(dx * dx + dy * dy + dz * dz)) {
    const double t = (level - z) / dz;
    x += t * dx;
    y += t * dy;
  }
  z = level;
}
