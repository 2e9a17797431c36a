// A pick carried into the plane of the circle being tested: the line of
// sight through the pick meets the plane, unless the plane is seen edge-on.
#include <cmath>

#include "display/view_transforms.h"
#include "geometry/plane_space.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

// The line of sight at the model point p: towards the eye in a perspective
// view, else along the view direction (straight down in a plain view).
void sightAt(const double* p, double* d) {
  const View3D_State_Record& v = View3D_State;
  if (!yv::viewIs3D()) {
    d[0] = d[1] = 0.0;
    d[2] = 1.0;
    return;
  }
  for (int c = 0; c < 3; ++c)
    d[c] = yv::viewIsPerspective() ? v.currentEye[c] - p[c] : v.viewDirection[c];
}

}  // namespace

void Pick_Onto_Plane(double& x, double& y, double& z, double level, int& failed) {
  double p[3] = {x, y, z}, d[3] = {0.0, 0.0, 0.0};
  sightAt(p, d);
  // The direction as the plane's frame sees it: the difference of two
  // mapped points.
  double q[3] = {p[0] + d[0], p[1] + d[1], p[2] + d[2]};
  Apply_Transform_1(p[0], p[1], p[2]);
  Apply_Transform_1(q[0], q[1], q[2]);
  double local[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
  const double length = std::sqrt(local[0] * local[0] + local[1] * local[1] + local[2] * local[2]);
  failed = 1;
  x = p[0];
  y = p[1];
  z = level;
  if (length <= 0.0) return;
  for (double& c : local) c /= length;
  Intersect_Line_Plane(0.0, 0.0, 1.0, -level, p[0], p[1], p[2], local[0], local[1], local[2], x, y,
                       z, failed);
  if (failed != 0) {
    x = p[0];
    y = p[1];
    z = level;
  }
}
