// Checks that a point lies on a line or a segment of the plane.
#include <algorithm>
#include <cmath>

#include "geometry/drawing_scale.h"
#include "geometry/kernel_messages.h"
#include "geometry/plane_geometry.h"

using namespace yv;

namespace {
// Mode 2 asks for the wide tolerance, twice the display size value.
constexpr int kWideMode = 2;
constexpr int kMessageMode = 1;

double toleranceOfMode(int mode) {
  return mode == kWideMode ? 2.0 * Drawing_Scale_Common.displaySize
                           : Drawing_Scale_Common.coincidenceTolerance;
}

double distanceFromLine(double px, double py, double ax, double ay, double bx, double by) {
  double a = 0.0, b = 0.0, c = 0.0;
  Line_Equation_2D(ax, ay, bx, by, a, b, c);
  double d = 0.0;
  Distance_Point_Line_2D(a, b, c, px, py, d);
  return d;
}
}  // namespace

void Check_Point_On_Line_2D(double px, double py, double& ax, double& ay, double& bx, double& by,
                            int& mode) {
  const double tol = toleranceOfMode(mode);
  if (std::fabs(distanceFromLine(px, py, ax, ay, bx, by)) > tol) {
    if (mode == kMessageMode) showKernelMessage(kMsgPointNotOnLine);
    mode = 1;
    return;
  }
  mode = 0;
  const double same = Drawing_Scale_Common.coincidenceTolerance;
  if (std::fabs(px - bx) < same && std::fabs(py - by) < same) {
    // The segment is turned round so that it starts at the given point.
    bx = ax;
    by = ay;
    ax = px;
    ay = py;
  }
}

void Check_Point_On_Segment_2D(double px, double py, double ax, double ay, double bx, double by,
                               int& mode) {
  const double tol = toleranceOfMode(mode);
  const bool inBox = px - tol <= std::max(ax, bx) && px + tol >= std::min(ax, bx) &&
                     py - tol <= std::max(ay, by) && py + tol >= std::min(ay, by);
  if (!inBox) {
    mode = 1;
    return;
  }
  if (std::fabs(distanceFromLine(px, py, ax, ay, bx, by)) > tol) {
    if (mode == kMessageMode) showKernelMessage(kMsgPointNotOnLine);
    mode = 1;
    return;
  }
  mode = 0;
}
