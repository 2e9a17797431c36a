#include "graphics/space_lines.h"

#include <cmath>

#include "base/pending.h"
#include "geometry/drawing_scale.h"

// Solved in the coordinate plane where the cross product of the directions is
// largest; the third coordinate must agree within a thousandth of the
// coincidence tolerance.
void Intersect_Lines_3D(double d1x, double d1y, double d1z, double p1x, double p1y, double p1z,
                        double d2x, double d2y, double d2z, double p2x, double p2y, double p2z,
                        double& x, double& y, double& z, int& status) {
  YV_PENDING();
  const double d1[3] = {d1x, d1y, d1z};
  const double d2[3] = {d2x, d2y, d2z};
  const double p1[3] = {p1x, p1y, p1z};
  const double p2[3] = {p2x, p2y, p2z};
  const double gz = d2x * d1y - d1x * d2y;
  const double gy = d2x * d1z - d1x * d2z;
  const double gx = d2y * d1z - d1y * d2z;
  x = y = z = 0.0;
  status = 1;
  constexpr double kParallel = 0.001;
  if (std::fmax(std::fabs(gx), std::fmax(std::fabs(gy), std::fabs(gz))) < kParallel) return;
  // u, v: the plane's coordinates; w: the tested one.
  int u = 0, v = 1, w = 2;
  if (std::fabs(gx) >= std::fabs(gy) && std::fabs(gx) >= std::fabs(gz)) {
    u = 1, v = 2, w = 0;
  } else if (std::fabs(gy) >= std::fabs(gz) && std::fabs(gy) >= std::fabs(gx)) {
    u = 0, v = 2, w = 1;
  }
  const double det = d2[u] * d1[v] - d1[u] * d2[v];
  const double ru = p2[u] - p1[u];
  const double rv = p2[v] - p1[v];
  const double t1 = (d2[u] * rv - d2[v] * ru) / det;
  const double t2 = (d1[u] * rv - d1[v] * ru) / det;
  const double q1w = p1[w] + t1 * d1[w];
  const double q2w = p2[w] + t2 * d2[w];
  if (std::fabs(q1w - q2w) > Drawing_Scale_Common.coincidenceTolerance * 0.001) return;
  double m[3];
  for (int k = 0; k < 3; ++k) m[k] = (p1[k] + t1 * d1[k] + p2[k] + t2 * d2[k]) / 2.0;
  x = m[0];
  y = m[1];
  z = m[2];
  status = 0;
}
