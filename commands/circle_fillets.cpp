/*
 * Finds circles that touch two lines and leaves the result in Circle_Construction_Common. Both
 * constructions intersect the lines, use parallels through S to pick the side of the corner, and
 * take the centre where the perpendiculars at the two tangent points cross. Centre and start are
 * written first with a sweep of 0, and the sweep is then worked out from them when sweepMode is
 * not 0. A failure returns before the area is written, with its message shown and failed set to 1.
 */
#include "commands/circle_fillets.h"

#include <cmath>

#include "commands/circle_construction.h"
#include "commands/circle_storing.h"
#include "commands/plane_lines.h"
#include "console/prompt_line.h"
#include "database/point_operations.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"

using namespace yv::circle_fillets;
using namespace yv::plane_lines;

namespace {

constexpr double kTiny = 1e-20;

// fails with the message on the prompt line.
void fail(int message, int& failed) {
  Prompt_Message(message);
  failed = 1;
}

void setCentreAndStart(double cx, double cy, double sx, double sy) {
  Circle_Construction_Record& g = Circle_Construction_Common;
  g.centre[0] = cx, g.centre[1] = cy;
  g.start[0] = sx, g.start[1] = sy;
  g.sweep = 0.0;
}

// The point at distance d from (x, y) towards (tx, ty); false when they
// coincide.
bool along(double x, double y, double tx, double ty, double d, double& rx, double& ry) {
  // The distance d is not limited to the length: from (0, 0) towards (3, 4) with d = 10 the result
  // is (6, 8). On false, rx and ry keep their old values.
  const double length = std::hypot(tx - x, ty - y);
  if (length < kTiny) return false;
  rx = x + d * (tx - x) / length;
  ry = y + d * (ty - y) / length;
  return true;
}

// Reads centre and start back from the area, so setCentreAndStart has to run first.
void sweepOfArc(int mode, double ex, double ey) {
  Circle_Construction_Record& g = Circle_Construction_Common;
  double s = 0.0;
  Sweep_Angle(g.start[0], g.start[1], ex, ey, g.centre[0], g.centre[1], s);
  Normalise_Sweep(mode, s);
  g.sweep = s;
}

}  // namespace

void Angle_Bisector_Line(double px, double py, double vx, double vy, double qx, double qy,
                         double& a, double& b, double& c) {
  double sweep = 0.0, rx = 0.0, ry = 0.0;
  Sweep_Angle(px, py, qx, qy, vx, vy, sweep);
  // Turning P about V by half the sweep gives a second point of the bisector. With P (1, 0), V (0,
  // 0) and Q (0, 1), P turns by 45 degrees to about (0.707, 0.707).
  Rotate_Point_2D(px, py, vx, vy, sweep / 2.0, rx, ry);
  Line_Equation_2D(vx, vy, rx, ry, a, b, c);
}

void Fillet_Centre_Tangent_Point(const double* X, const double* Y, double sx, double sy,
                                 int sweepMode, int& failed, double& ex, double& ey) {
  failed = 0;
  const Line2 A = through(X[0], Y[0], X[1], Y[1]), B = through(X[2], Y[2], X[3], Y[3]);
  double ix = 0, iy = 0;
  if (!meet(A, B, ix, iy, 1)) return fail(kTangentParallelMessage, failed);
  const double tx = X[0], ty = Y[0];
  const Line2 n1 = perpendicularAt(A, tx, ty);
  const double d = std::hypot(tx - ix, ty - iy);
  if (d < kTiny) return fail(kAtIntersectionMessage, failed);
  // The parallel of line 1 through S meets line 2 on S's side of the corner.
  Line2 shifted = A;
  Line_Constant_Through_Point(A.a, A.b, sx, sy, shifted.c);
  double qx = 0, qy = 0;
  if (!meet(shifted, B, qx, qy) || !along(ix, iy, qx, qy, d, ex, ey))
    return fail(kNoTangentCentreMessage, failed);
  const Line2 n2 = perpendicularAt(through(ix, iy, qx, qy), ex, ey);
  double cx = 0, cy = 0;
  if (!meet(n1, n2, cx, cy)) return fail(kNoTangentCentreMessage, failed);
  setCentreAndStart(cx, cy, tx, ty);
  if (sweepMode != 0) sweepOfArc(sweepMode, ex, ey);
}

void Fillet_Centre_Radius(int planeFlag, const double* X, const double* Y, double r, double sx,
                          double sy, int sweepMode, int& failed, double& ex, double& ey,
                          double level) {
  failed = 0;
  const Line2 A = through(X[0], Y[0], X[1], Y[1]), B = through(X[2], Y[2], X[3], Y[3]);
  double ix = 0, iy = 0;
  if (!meet(A, B, ix, iy)) return fail(kRadiusParallelMessage, failed);
  // The parallels through S mark the sides of the corner that hold S.
  Line2 parallelA = A, parallelB = B;
  Line_Constant_Through_Point(A.a, A.b, sx, sy, parallelA.c);
  Line_Constant_Through_Point(B.a, B.b, sx, sy, parallelB.c);
  double p1x = 0, p1y = 0, p2x = 0, p2y = 0;
  // Each parallel keeps the direction of its line, so these intersections exist once A and B have
  // met.
  meet(parallelB, A, p1x, p1y);
  meet(parallelA, B, p2x, p2y);
  const double s = Drawing_Scale_Common.baseScale;
  double q1x = 0, q1y = 0, q2x = 0, q2y = 0;
  // A trial circle with tangent length 1000 * s comes first. S on either line leaves one direction
  // undefined and ends here.
  if (!along(ix, iy, p1x, p1y, 1000.0 * s, q1x, q1y) ||
      !along(ix, iy, p2x, p2y, 1000.0 * s, q2x, q2y))
    return fail(kDegenerateMessage, failed);
  const Line2 sideA = through(ix, iy, q1x, q1y), sideB = through(ix, iy, q2x, q2y);
  double kx = 0, ky = 0;
  if (!meet(perpendicularAt(sideA, q1x, q1y), perpendicularAt(sideB, q2x, q2y), kx, ky))
    return fail(kNoRadiusCentreMessage, failed);
  const double k = std::hypot(kx - q1x, ky - q1y);
  if (k < kTiny) return fail(kDegenerateMessage, failed);
  // Tangent length grows in proportion to radius, so the trial is scaled by the wanted radius over
  // k. At a right angle with s = 1, k is 1000 and r = 5 gives t = 5.
  const double t = s * r / (k * 0.001);
  double t1x = 0, t1y = 0;
  along(ix, iy, q1x, q1y, t, t1x, t1y);
  along(ix, iy, q2x, q2y, t, ex, ey);
  double cx = 0, cy = 0;
  if (!meet(perpendicularAt(sideA, t1x, t1y), perpendicularAt(sideB, ex, ey), cx, cy))
    return fail(kNoRadiusCentreMessage, failed);
  setCentreAndStart(cx, cy, t1x, t1y);
  if (sweepMode == 0) return;
  // The sweep is measured in plane coordinates, so it has to be taken before centre and start are
  // transformed below.
  sweepOfArc(sweepMode, ex, ey);
  Circle_Construction_Record& g = Circle_Construction_Common;
  // The copy is transformed instead of ex and ey, which go back to the caller in plane
  // coordinates.
  double e[3] = {ex, ey, level};
  g.centre[2] = g.start[2] = level;
  for (double* p : {g.centre, g.start, e}) {
    if (planeFlag == 1)
      Apply_Transform_2(p[0], p[1], p[2]);
    else
      Local_To_World(p[0], p[1], p[2]);
  }
  Store_Point(e[0], e[1], e[2], g.endPoint, yv::circle_store::kPointTolerance);
}
