// Until the frame of the view layer is built, the results are the plane's
// unit normal (x, y, z); the failure test is the frame's own.
#include <cmath>

#include "base/pending.h"
#include "display/plane_frame.h"

namespace {
constexpr double kShortest = 1e-20;
}  // namespace

void Plane_Frame_From_Points(const double (&p)[9], double& first, double& second, double& third,
                             int& failed) {
  YV_PENDING();
  first = second = third = 0.0;
  const double u[3] = {p[3] - p[0], p[4] - p[1], p[5] - p[2]};
  const double v[3] = {p[6] - p[0], p[7] - p[1], p[8] - p[2]};
  const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                       u[0] * v[1] - u[1] * v[0]};
  const double lu = std::hypot(u[0], u[1], u[2]), lv = std::hypot(v[0], v[1], v[2]);
  const double ln = std::hypot(n[0], n[1], n[2]);
  failed = lu < kShortest || lv < kShortest || ln < kShortest * lu * lv ? 1 : 0;
  if (failed != 0) return;
  first = n[0] / ln, second = n[1] / ln, third = n[2] / ln;
}
