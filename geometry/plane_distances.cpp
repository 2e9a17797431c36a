// Distances, directions, angles and rotations in the plane.
#include <cmath>

#include "geometry/direction_length.h"
#include "geometry/kernel_constants.h"
#include "geometry/plane_geometry.h"

using namespace yv;

namespace {
// Zero counts as positive here, so a direction along -x gets the angle +pi and not -pi.
double withSignOf(double magnitude, double value) { return value < 0.0 ? -magnitude : magnitude; }

double clampUnit(double v) { return v > 1.0 ? 1.0 : (v < -1.0 ? -1.0 : v); }
}  // namespace

// When one difference is negligible the other is returned as it is, without squaring and rooting
// it.
double Distance_2D(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (std::fabs(dx) < kTiny20) return std::fabs(dy);
  if (std::fabs(dy) < kTiny20) return std::fabs(dx);
  return std::sqrt(dx * dx + dy * dy);
}

// The angle lies in (-pi, pi]: acos supplies its size and the sign of dy its side. From (0,0) to
// (0,-2) the length is 2, the cosine 0 and the angle -pi/2. Points that practically coincide give
// length 0 and angle 0, which also avoids the division.
void Length_And_Angle_2D(double x1, double y1, double x2, double y2, double& length,
                         double& angle) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  length = std::sqrt(dx * dx + dy * dy);
  if (length <= kSingle1e24) {
    length = 0.0;
    angle = 0.0;
    return;
  }
  const double c = dx / length;
  // Rounding may push the quotient just past 1 or -1, where acos would return NaN.
  if (c >= 1.0) {
    angle = 0.0;
  } else if (c <= -1.0) {
    angle = kPi;
  } else {
    angle = withSignOf(std::acos(c), dy);
  }
}

// Nearly axis-parallel directions get exact 0 and +-1 values. The threshold applies to the
// coordinate differences, not to the angle. Since dy is tested first, coincident points give sine
// 0 and cosine 1, and length is not divided by.
void Unit_Direction_2D(double x1, double y1, double x2, double y2, double& sine, double& cosine,
                       double& length) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  length = unitDirectionLength2D(dx, dy);
  if (std::fabs(dy) < kSingle1e6) {
    sine = 0.0;
    cosine = withSignOf(1.0, dx);
  } else if (std::fabs(dx) < kSingle1e6) {
    sine = withSignOf(1.0, dy);
    cosine = 0.0;
  } else {
    sine = dy / length;
    cosine = dx / length;
  }
}

// The two points farthest apart are the outer ones. For positions 0, 10 and 4 on a line the
// distances are d12 = 10, d23 = 6, d13 = 4, so the third point is in the middle and which is 1.
void Middle_Of_Three_Points(double x1, double y1, double x2, double y2, double x3, double y3,
                            int& which) {
  const double d12 = Distance_2D(x1, y1, x2, y2);
  const double d23 = Distance_2D(x2, y2, x3, y3);
  const double d13 = Distance_2D(x1, y1, x3, y3);
  if (d12 > d23 && d12 > d13) {
    which = 1;
  } else if (d13 > d12 && d13 > d23) {
    which = -1;
  } else {
    which = 0;
  }
}

void Line_Parameter_2D(double xx, double xy, double ax, double ay, double bx, double by,
                       double& t) {
  const double ab = Distance_2D(ax, ay, bx, by);
  if (ab == 0.0) {
    // No line to measure along: the answer of a zero-length line in space.
    t = -1.0;
    return;
  }
  const double axd = Distance_2D(ax, ay, xx, xy);
  const double xb = Distance_2D(xx, xy, bx, by);
  t = axd / ab;
  // The ratio has no sign of its own. X lies before A when B is farther from X than from A and X
  // is nearer to A than to B. With A = 0 and B = 10, X = -5 gives -0.5, while X = 25 stays at 2.5.
  if (ab < xb && axd < xb) t = -t;
}

namespace {
// Shared loop of the nearest and farthest searches: start is the value a point has to beat, and it
// comes back as the distance when none does, for instance with n = 0. index then keeps the
// caller's value.
template <typename Better>
void searchPoints(int n, const double* x, const double* y, double px, double py, double start,
                  Better better, int& index, double& distance) {
  double best = start;
  for (int i = 0; i < n; ++i) {
    const double d = Distance_2D(px, py, x[i], y[i]);
    if (better(d, best)) {
      best = d;
      index = i + 1;
    }
  }
  distance = best;
}
}  // namespace

void Nearest_Point_2D(int n, const double* x, const double* y, double px, double py, int& index,
                      double& distance) {
  searchPoints(
      n, x, y, px, py, kSearchStart, [](double d, double b) { return d < b; }, index, distance);
}

void Farthest_Point_2D(int n, const double* x, const double* y, double px, double py, int& index,
                       double& distance) {
  searchPoints(
      n, x, y, px, py, -kSearchStart, [](double d, double b) { return d > b; }, index, distance);
}

double Degrees_To_Radians(double angle) { return angle * kDegreeFactor; }
double Radians_To_Degrees(double angle) { return angle / kDegreeFactor; }

// Snapping keeps the sign: pi gives sine 0, cosine -1 and flag 0, while 0.00005 gives sine 0,
// cosine 1 and flag 1. The exact comparison for the flag relies on this.
void Sin_Cos_Snapped(double angle, double& sine, double& cosine, int& flag) {
  sine = std::sin(angle);
  cosine = std::cos(angle);
  if (std::fabs(sine) < kSingle1e4) {
    sine = 0.0;
    cosine = std::copysign(1.0, cosine);
  } else if (std::fabs(cosine) < kSingle1e4) {
    cosine = 0.0;
    sine = std::copysign(1.0, sine);
  }
  flag = cosine == 1.0 ? 1 : 0;
}

void Sweep_Angle(double sx, double sy, double ex, double ey, double cx, double cy, double& angle) {
  if (sx == ex && sy == ey) {
    angle = 0.0;
    return;
  }
  double r = 0.0;
  double a1 = 0.0;
  double a2 = 0.0;
  Length_And_Angle_2D(cx, cy, sx, sy, r, a1);
  Length_And_Angle_2D(cx, cy, ex, ey, r, a2);
  // Only the end angle is lifted to [0, 2 pi); the start angle stays in (-pi, pi], so the
  // difference may need a correction either way. From -90 to -10 degrees it is 350 + 90 = 440,
  // reduced to 80; from 180 to 90 degrees it is -90, raised to 270.
  if (a2 < 0.0) a2 += kTwoPi;
  double sweep = a2 - a1;
  if (sweep < 0.0) {
    angle = sweep + kTwoPi;
  } else if (sweep > kTwoPi) {
    angle = sweep - kTwoPi;
  } else {
    angle = sweep > kNearFullTurn ? 0.0 : sweep;
  }
}

// Divides the sine of the sweep by the axis ratio and takes the angle of the result: a sweep of 45
// degrees at ratio 0.5 has the tangent 2 and gives about 63.4 degrees.
void Ellipse_Parameter_Angle(double sx, double sy, double ex, double ey, double cx, double cy,
                             double ratio, double& angle) {
  double theta = 0.0;
  Sweep_Angle(sx, sy, ex, ey, cx, cy, theta);
  double s = 0.0;
  double k = std::cos(theta);
  if (ratio != 0.0) {
    s = std::sin(theta) / ratio;
  } else if (std::sin(theta) != 0.0) {
    // A flat ellipse: every point off its axis has the parameter +-pi/2.
    s = std::copysign(1.0, std::sin(theta));
    k = 0.0;
  }
  double result = 0.0;
  if (k != 0.0) {
    result = std::atan(s / k);
    // atan covers just the right half plane, so a negative cosine needs another half turn.
    if (k < 0.0) result += kPi;
  } else {
    result = s < 0.0 ? -kHalfPi : kHalfPi;
  }
  if (result < 0.0) result += kTwoPi;
  angle = result;
}

// Expects unit vectors. The angle is signed from v to u, counter-clockwise positive: u = (0,1) and
// v = (1,0) give cross 1, dot 0 and angle pi/2.
void Angle_Between_Unit_Vectors_2D(double ux, double uy, double vx, double vy, double& cross,
                                   double& dot, double& angle) {
  cross = vx * uy - vy * ux;
  dot = vx * ux + vy * uy;
  if (dot >= 1.0) {
    angle = 0.0;
  } else if (dot <= -1.0) {
    angle = kPi;
  } else {
    angle = withSignOf(std::acos(clampUnit(dot)), cross);
  }
}

void Line_Angle_Degrees(double a1, double b1, double a2, double b2, double& angle) {
  const double d = a1 * a2 + b1 * b2;
  // Perpendicular lines would divide by nearly zero. A line with a = b = 0 also ends here and
  // reports 90 degrees.
  if (std::fabs(d) < kSingle1e16) {
    angle = 90.0;
    return;
  }
  angle = Radians_To_Degrees(std::atan(std::fabs((a1 * b2 - b1 * a2) / d)));
}

// Works through polar coordinates, so a result whose direction from the centre is within about
// 1e-4 radians of an axis lands exactly on that axis.
void Rotate_Point_2D(double px, double py, double cx, double cy, double angle, double& rx,
                     double& ry) {
  double r = 0.0;
  double alpha = 0.0;
  Length_And_Angle_2D(cx, cy, px, py, r, alpha);
  double s = 0.0;
  double c = 0.0;
  int flag = 0;
  Sin_Cos_Snapped(alpha + angle, s, c, flag);
  rx = cx + r * c;
  ry = cy + r * s;
}
