#include <cmath>

#include "base/pending.h"
#include "commands/drag_echoes.h"

// Pending: the construction and curve commands draw no echo yet.
void Echo_Point_Construction(double, double, double) { YV_PENDING(); }
void Echo_Curve(double, double, double) { YV_PENDING(); }

// Pending: the angle display is not shown; the direction is turned.
void Snap_Angle_Increment(double bx, double by, double& px, double& py, double increment,
                          double offset, int /*display*/) {
  YV_PENDING();
  const double dx = px - bx, dy = py - by;
  const double r = std::hypot(dx, dy);
  if (r == 0.0 || increment <= 0.0) return;
  constexpr double kDegree = 3.141592653589793 / 180.0;
  const double a = std::atan2(dy, dx) / kDegree - offset;
  const double snapped = (std::round(a / increment) * increment + offset) * kDegree;
  px = bx + r * std::cos(snapped);
  py = by + r * std::sin(snapped);
}
