// Circles of the plane: the circle through three points and the
// intersections of circles with circles and lines.
#include <algorithm>
#include <cmath>

#include "geometry/drawing_scale.h"
#include "geometry/kernel_constants.h"
#include "geometry/kernel_messages.h"
#include "geometry/plane_geometry.h"

using namespace yv;

// Intersects the perpendicular bisectors of 1-2 and 2-3. For (0,0), (2,0), (2,2) they are x = 1
// and y = 1, which gives the centre (1,1).
void Circle_Centre_3_Points(double x1, double y1, double x2, double y2, double x3, double y3,
                            double& cx, double& cy) {
  double a1 = 0.0, b1 = 0.0, c1 = 0.0;
  double a2 = 0.0, b2 = 0.0, c2 = 0.0;
  Line_Equation_2D(x1, y1, x2, y2, a1, b1, c1);
  Line_Equation_2D(x2, y2, x3, y3, a2, b2, c2);
  double pa1 = 0.0, pb1 = 0.0, pc1 = 0.0;
  double pa2 = 0.0, pb2 = 0.0, pc2 = 0.0;
  Perpendicular_Line_2D(a1, b1, (x1 + x2) / 2.0, (y1 + y2) / 2.0, pa1, pb1, pc1);
  Perpendicular_Line_2D(a2, b2, (x2 + x3) / 2.0, (y2 + y3) / 2.0, pa2, pb2, pc2);
  int failure = 0;
  Intersect_Lines_2D(pa1, pb1, pc1, pa2, pb2, pc2, cx, cy, failure, 1);
  if (failure != 0) {
    showKernelMessage(kMsgNoCircleThroughPoints);
    // The failed intersection wrote no point, so the marker values are what tells the caller that
    // there is no centre.
    cx = kNoCircleCentre;
    cy = kNoCircleCentre;
  }
}

void Intersect_Circles(double c1x, double c1y, double c2x, double c2y, double r1, double r2,
                       double& x1, double& y1, double& x2, double& y2, int& failure) {
  // Failure is assumed until both points are written, so the early returns leave it at 1 and the
  // points untouched.
  failure = 1;
  const double tol = Drawing_Scale_Common.coincidenceTolerance;
  const double d = Distance_2D(c1x, c1y, c2x, c2y);
  if (d < tol) {
    if (r1 > 0.0) showKernelMessage(kMsgCentresCoincide);
    return;
  }
  // Signed distance from centre 1 towards centre 2 at which the common chord crosses the line of
  // centres. With r1 = 3, r2 = 4, d = 5 it is 1.8, and the half chord h becomes sqrt(9 - 3.24) =
  // 2.4. The test on d above keeps the divisor from being zero.
  const double chord = (d + (r1 * r1 - r2 * r2) / d) / 2.0;
  const double h2 = r1 * r1 - chord * chord;
  if (h2 < -tol) return;  // the circles do not meet
  double a = 0.0, b = 0.0, c = 0.0;
  Line_Equation_2D(c1x, c1y, c2x, c2y, a, b, c);
  double fx = 0.0, fy = 0.0;
  Point_Along_Line_2D(a, b, chord, c1x, c1y, fx, fy);
  // Touching circles can give a slightly negative h2; taking it as 0 avoids the root of a negative
  // number and makes both points equal.
  const double h = std::fabs(h2) <= tol ? 0.0 : std::sqrt(h2);
  double pa = 0.0, pb = 0.0, pc = 0.0;
  Perpendicular_Line_2D(a, b, fx, fy, pa, pb, pc);
  // The first point lies to the left of the direction from centre 1 to centre 2, the second to the
  // right.
  Point_Along_Line_2D(pa, pb, h, fx, fy, x1, y1);
  Point_Along_Line_2D(pa, pb, -h, fx, fy, x2, y2);
  failure = 0;
}

void Intersect_Line_Circle(double cx, double cy, double r, double a, double b, double c, double& x1,
                           double& y1, double& x2, double& y2, int& status) {
  double fx = 0.0, fy = 0.0;
  Foot_Of_Perpendicular_2D(a, b, c, cx, cy, fx, fy);
  const double delta = Distance_2D(cx, cy, fx, fy);
  const double gap = r - delta;
  // The tangent test is relative to the radius and works on both sides of the circle: at r = 10 a
  // line passing within 0.001 outside still touches, and both results are the foot point.
  if (r > 0.0 && std::fabs(gap) / r < kSingle1e4) {
    x1 = x2 = fx;
    y1 = y2 = fy;
  } else if (r > 0.0 && gap >= 0.0) {
    const double h = std::sqrt(std::max(r * r - delta * delta, 0.0));
    Point_Along_Line_2D(a, b, h, fx, fy, x1, y1);
    Point_Along_Line_2D(a, b, -h, fx, fy, x2, y2);
  } else {
    // The line misses the circle (a circle without radius meets nothing).
    if (status >= 0) showKernelMessage(kMsgLineMissesCircle);
    // On entry status was the message switch, and it is overwritten on both outcomes, so a caller
    // that wants silence must set it negative again before the next call.
    status = 1;
    return;
  }
  status = 0;
}
