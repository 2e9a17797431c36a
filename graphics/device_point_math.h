#pragma once
// The rounding of Nearest_Int and the world-to-device transform of an
// unrotated view, inline for the loops that place many points per call (the
// dashes of a line type). They give exactly what Nearest_Int and
// World_To_Device_Real give; the tests hold them to that.
#include "graphics/world_coordinates.h"

namespace yv::device_point {

// Halves away from zero, the int ends beyond the int range, NaN to 0: the
// half is moved away from zero and the sum truncated instead of calling floor.
inline int nearestInt(double v) {
  constexpr double kHighest = 2147483647.0, kLowest = -2147483648.0;
  if (v >= 0.0) {
    const double r = v + 0.5;
    return r >= kHighest ? 2147483647 : static_cast<int>(r);
  }
  if (v < 0.0) {
    const double r = v - 0.5;
    return r <= kLowest ? -2147483647 - 1 : static_cast<int>(r);
  }
  return 0;
}

// In an unrotated view World_To_Device is the rounded real transform and
// each device coordinate depends on its own world coordinate alone.
inline bool viewUnrotated() { return View_Mode.mode < view_mode::kRotated; }

// World_To_Device_Real of an unrotated view.
inline void unrotatedToDevice(double x, double y, double& dx, double& dy) {
  const View_Transform_Record& t = View_Transform;
  if (View_Mode.mode == view_mode::kPlain) {
    dx = (x - t.xOrigin) * t.xScale;
    dy = (y - t.yOrigin) * t.yScale;
  } else {
    dx = t.xScale * x;
    dy = t.yScale * y;
  }
}

// The numbers of that transform taken once, for loops over many points
// while the view stays as it is. The scale-only mode's origin is taken as
// 0: x - 0 is x, so both modes give what unrotatedToDevice gives.
struct Unrotated_Mapping {
  double xOrigin = 0.0, yOrigin = 0.0, xScale = 0.0, yScale = 0.0;
};
inline Unrotated_Mapping unrotatedMappingNow() {
  const View_Transform_Record& t = View_Transform;
  const bool plain = View_Mode.mode == view_mode::kPlain;
  return {plain ? t.xOrigin : 0.0, plain ? t.yOrigin : 0.0, t.xScale, t.yScale};
}
inline void mapUnrotated(const Unrotated_Mapping& m, double x, double y, double& dx, double& dy) {
  dx = (x - m.xOrigin) * m.xScale;
  dy = (y - m.yOrigin) * m.yScale;
}

}  // namespace yv::device_point
