// Whether a point of a circle's plane lies on the stored circle, arc,
// ellipse or elliptical arc, within the coincidence tolerance.
#include <cmath>
#include <numbers>

#include "database/circle_plane.h"
#include "commands/frame_point.h"
#include "commands/line_edits.h"
#include "console/point_prompts.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kSweepAllowance = 0.01, kSmallestSweep = 1e-20;

using yv::frame_point::Plane_Point;

// A point in the circle's plane (transformation 1).
Plane_Point inPlane(int point) { return yv::frame_point::pointInFrame(point, Apply_Transform_1); }

double distance(Plane_Point a, double x, double y) { return std::hypot(x - a.x, y - a.y); }

// The eccentric angle of a point on the ellipse, 0 read as a full turn
// where the allowed range reaches one.
double eccentric(Plane_Point axis, double x, double y, Plane_Point c, double ratio) {
  // Returns the angle as computed; the caller turns 0 into a full turn, since only it knows the
  // range.
  double angle = 0;
  Ellipse_Parameter_Angle(axis.x, axis.y, x, y, c.x, c.y, ratio, angle);
  return angle;
}

}  // namespace

// The coordinates must already be in the circle's plane: only the stored points are transformed
// here, and height is not tested.
void Point_On_Circle_Entity(int circle, double x, double y, int& on) {
  // Set first, so that every early return means "not on it".
  on = 0;
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1, cx = 0, cy = 0, cz = 0, sx = 0, sy = 0, sz = 0, radius = 0;
  Get_Circle_Geometry(circle, centre, start, end, axis, spare, ratio, cx, cy, cz, sx, sy, sz,
                      radius);
  if (centre <= 0 || start <= 0) return;
  if (axis <= 0) axis = start;
  const bool arc = end > 0 && end != start;
  double sweep = kTwoPi;
  if (arc) {
    Arc_Angle_Of_Points(circle, start, centre, end, sweep);
    sweep += kSweepAllowance;
  }
  int status = 0;
  // The plane must be set before inPlane, which reads the points through that transformation.
  Set_Circle_Plane(circle, status);
  const Plane_Point c = inPlane(centre), s = inPlane(start), a = inPlane(axis);
  const Plane_Point e = arc ? inPlane(end) : s;
  if (!arc || sweep < kSmallestSweep) sweep = kTwoPi;
  const double tol = Drawing_Scale_Common.coincidenceTolerance;
  const double R = distance(c, a.x, a.y), d = distance(c, x, y);
  if (ratio != 1.0) {
    const double b = R * ratio;
    double low = 0, high = kTwoPi;
    if (arc) {
      low = eccentric(a, s.x, s.y, c, ratio) - kSweepAllowance;
      high = eccentric(a, e.x, e.y, c, ratio);
      // An arc ending on the major axis gets angle 0, which would put its end before its start; a
      // full turn keeps the range in order.
      if (high == 0) high = kTwoPi;
      high += kSweepAllowance;
    }
    double t = eccentric(a, x, y, c, ratio);
    if (t == 0 && high >= kTwoPi) t = kTwoPi;
    if (d < b - tol || d > R + tol || t < low || t > high) return;
    double theta = 0;
    // The range test used the eccentric angle, but the radius formula needs the true polar angle.
    Sweep_Angle(a.x, a.y, x, y, c.x, c.y, theta);
    const double k = std::cos(theta);
    // With R 10 and ratio 0.5, b is 5: the formula gives 10 along the major axis and 5 across it.
    const double polar = std::sqrt(b * b / (1 - (1 - ratio * ratio) * k * k));
    on = std::abs(d - polar) <= tol ? 1 : 0;
    return;
  }
  double theta = 0;
  Sweep_Angle(s.x, s.y, x, y, c.x, c.y, theta);
  double expected = R;
  if (arc && sweep < kTwoPi) {
    if (theta > sweep) return;
    // The radius changes evenly from R to the end point's distance. With R 10, an end at 12 and
    // sweep 2, angle 1 expects 11.
    expected = R + theta * (distance(c, e.x, e.y) - R) / sweep;
  }
  on = std::abs(d - expected) <= tol ? 1 : 0;
}
