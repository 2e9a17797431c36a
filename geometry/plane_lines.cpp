// Lines of the plane: equations, perpendiculars, offsets and intersections.
#include <cmath>
#include <limits>

#include "geometry/drawing_scale.h"
#include "geometry/kernel_constants.h"
#include "geometry/kernel_messages.h"
#include "geometry/plane_geometry.h"

using namespace yv;

// Puts the line through the first point, directed from the first to the second. (0,0) to (4,2)
// gives 2 and -4, scaled to a = 0.5, b = -1, c = 0. A difference below the threshold is dropped,
// so a minimal tilt becomes an exactly axis-parallel line.
void Line_Equation_2D(double x1, double y1, double x2, double y2, double& a, double& b, double& c) {
  double la = y2 - y1;
  double lb = x1 - x2;
  if (std::fabs(la) < kSingle1e5) la = 0.0;
  if (std::fabs(lb) < kSingle1e5) lb = 0.0;
  if (la != 0.0 || lb != 0.0) {
    const double m = std::fabs(la) >= std::fabs(lb) ? std::fabs(la) : std::fabs(lb);
    la /= m;
    lb /= m;
  } else {
    // Two equal points: the horizontal line through the first.
    la = 0.0;
    lb = 1.0;
  }
  a = la;
  b = lb;
  c = -(la * x1 + lb * y1);
}

void Line_Constant_Through_Point(double a, double b, double x, double y, double& c) {
  c = -(a * x + b * y);
}

// Turns the normal by 90 degrees and keeps its scale. The direction of the new line is (-a, -b),
// which decides where a positive distance leads in Point_Along_Line_2D.
void Perpendicular_Line_2D(double a, double b, double x, double y, double& pa, double& pb,
                           double& pc) {
  const double na = -b;
  const double nb = a;
  pa = na;
  pb = nb;
  pc = -(na * x + nb * y);
}

// t is a true distance whatever the scale of a and b, and a negative t goes against the direction
// (-b, a). With a = b = 0 the step is taken along +y.
void Point_Along_Line_2D(double a, double b, double t, double x0, double y0, double& x, double& y) {
  double ux = 0.0;
  double uy = 0.0;
  if (a != 0.0 && b != 0.0) {
    const double n = std::sqrt(a * a + b * b);
    ux = -b / n;
    uy = a / n;
  } else if (b != 0.0) {
    ux = -b < 0.0 ? -1.0 : 1.0;
  } else {
    uy = a < 0.0 ? -1.0 : 1.0;
  }
  x = x0 + t * ux;
  y = y0 + t * uy;
}

void Foot_Of_Perpendicular_2D(double a, double b, double c, double x, double y, double& fx,
                              double& fy) {
  const double n = a * a + b * b;
  if (n == 0.0) {
    // Not a line: nothing to drop the point onto.
    fx = x;
    fy = y;
    return;
  }
  // Projection of the point onto the unscaled direction (-b, a); dividing by n below makes up for
  // the scale. For the line x = 2 (1, 0, -2) and the point (5,3), t is 3 and the foot (2,3).
  const double t = -b * x + a * y;
  fx = (-b * t - a * c) / n;
  fy = (a * t - b * c) / n;
}

void Distance_Point_Line_2D(double a, double b, double c, double x, double y, double& d) {
  if (a == 0.0 && b == 0.0) {
    d = c == 0.0 ? 0.0 : std::copysign(std::numeric_limits<double>::max(), c);
  } else if (a == 0.0) {
    // Dividing by b itself makes the result positive above the line whichever sign b has; for
    // oblique lines the sign follows the normal (a, b).
    d = c / b + y;
  } else if (b == 0.0) {
    d = c / a + x;
  } else {
    d = (a * x + b * y + c) / std::sqrt(a * a + b * b);
  }
}

// The foot of R on the perpendicular through P shows which way to move. For y = 0, P = (0,0), R =
// (3,5) and t = 2 the foot is (0,5), P moves to (0,2) and the constant becomes -2. The caller
// keeps a and b.
void Offset_Line_2D(double a, double b, double c, double px, double py, double rx, double ry,
                    double t, double& offsetC) {
  if (std::fabs(t) < Drawing_Scale_Common.coincidenceTolerance) {
    offsetC = c;
    return;
  }
  double pa = 0.0, pb = 0.0, pc = 0.0;
  Perpendicular_Line_2D(a, b, px, py, pa, pb, pc);
  double fx = 0.0, fy = 0.0;
  Foot_Of_Perpendicular_2D(pa, pb, pc, rx, ry, fx, fy);
  double la = 0.0, lb = 0.0, lc = 0.0;
  Line_Equation_2D(px, py, fx, fy, la, lb, lc);
  double qx = 0.0, qy = 0.0;
  Point_Along_Line_2D(la, lb, t, px, py, qx, qy);
  Line_Constant_Through_Point(a, b, qx, qy, offsetC);
}

void Intersect_Lines_2D(double a1, double b1, double c1, double a2, double b2, double c2, double& x,
                        double& y, int& failure, int show) {
  double angle = 0.0;
  // Parallelism is judged by angle because the determinant changes with the scale of the
  // coefficients.
  Line_Angle_Degrees(a1, b1, a2, b2, angle);
  const double det = a1 * b2 - a2 * b1;
  // A zero determinant passes the angle test only for a "line" with
  // a = b = 0; it has no intersection either.
  if (angle < 1.0 || det == 0.0) {
    if (show != 0) showKernelMessage(kMsgLinesParallel);
    failure = 1;
    return;
  }
  failure = 0;
  x = (b1 * c2 - b2 * c1) / det;
  y = (c1 * a2 - c2 * a1) / det;
}
