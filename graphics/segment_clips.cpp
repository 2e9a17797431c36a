// Clipping of segments behind the eye and to the defined area's circle.
#include <cmath>

#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/pen_moves.h"
#include "graphics/view_window.h"

namespace {
constexpr double kTouching = 1e-10;    // discriminant at or below: no crossing
constexpr double kParamSlack = 0.001;  // crossings just beyond the ends count
}  // namespace

// Keeps the part of a segment whose depth is 0 or less. Result 1 leaves it as it was, 0 means that
// it lies wholly at positive depth, and 2 that one end was moved to depth 0. Outside an active 3D
// view the answer is 1 without a test.
void Clip_Behind_Eye(double& x1, double& y1, double& d1, double& x2, double& y2, double& d2,
                     int& result) {
  result = 1;
  if (View3D_State.currentMode <= 0 || View3D_State.drawing3D == 0 || (d1 <= 0.0 && d2 <= 0.0))
    return;
  if (d1 > 0.0 && d2 > 0.0) {
    result = 0;
    return;
  }
  result = 2;
  // a: the end in front of the eye plane (depth above 0), b: the other.
  const bool firstAhead = d1 > 0.0;
  double& xa = firstAhead ? x1 : x2;
  double& ya = firstAhead ? y1 : y2;
  double& da = firstAhead ? d1 : d2;
  const double xb = firstAhead ? x2 : x1;
  const double yb = firstAhead ? y2 : y1;
  const double db = firstAhead ? d2 : d1;
  // One depth is above 0 and the other is not, so the divisor is positive. Depths 3 and -1 give t
  // = -0.75, and x values 4 and 0 then meet the plane at 4 + 4 * -0.75 = 1.
  const double t = -da / (da - db);
  // Projected coordinates do not vary linearly with depth, so each end is divided by its own
  // factor before interpolating and the new end is scaled again.
  if (View3D_State.perspective != 0) {
    const double fa = Perspective_Factor(da), fb = Perspective_Factor(db);
    const double Xa = xa / fa, Ya = ya / fa, Xb = xb / fb, Yb = yb / fb;
    const double s = View3D_State.perspectiveScale;
    xa = s * (Xa + (Xa - Xb) * t);
    ya = s * (Ya + (Ya - Yb) * t);
  } else {
    xa = xa + (xa - xb) * t;
    ya = ya + (ya - yb) * t;
  }
  da = 0.0;
}

// Result 1 means that the ends now hold the part inside the circle; with 0 they are unchanged.
void Clip_Segment_To_Circle(double& x1, double& y1, double& x2, double& y2, int& result) {
  const double cx = View_Window_State.viewCentre[0], cy = View_Window_State.viewCentre[1];
  const double r2 = View_Window_State.circleRadius2;
  const double q1x = x1 - cx, q1y = y1 - cy;
  const double q2x = x2 - cx, q2y = y2 - cy;
  const bool in1 = q1x * q1x + q1y * q1y <= r2;
  const bool in2 = q2x * q2x + q2y * q2y <= r2;
  result = 1;
  if (in1 && in2) return;
  result = 0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double a = dx * dx + dy * dy;
  // A segment of no length outside the circle stops here, before the divisions by a.
  if (a <= 0.0) return;
  const double b = 2.0 * (dx * q1x + dy * q1y);
  const double c = q1x * q1x + q1y * q1y - r2;
  const double disc = b * b - 4.0 * a * c;
  if (disc <= kTouching) return;
  const double root = std::sqrt(disc);
  // The larger parameter comes first, so a segment with both ends outside comes back reversed:
  // from (-2, 0) to (2, 0) with radius 1 at the origin, t is 0.75 and 0.25, giving (1, 0) to (-1,
  // 0).
  const double ts[2] = {(root - b) / (2.0 * a), (-b - root) / (2.0 * a)};
  double px[2], py[2];
  int found = 0;
  for (const double t : ts) {
    if (t > -kParamSlack && t < 1.0 + kParamSlack) {
      px[found] = x1 + t * dx;
      py[found] = y1 + t * dy;
      ++found;
    }
  }
  if (in1 || in2) {
    if (found != 1) return;
    if (in1) {
      x2 = px[0];
      y2 = py[0];
    } else {
      x1 = px[0];
      y1 = py[0];
    }
  } else {
    if (found != 2) return;
    x1 = px[0];
    y1 = py[0];
    x2 = px[1];
    y2 = py[1];
  }
  result = 1;
}
