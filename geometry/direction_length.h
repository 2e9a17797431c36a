#pragma once
// The length of a chord as Unit_Direction_2D gives it, inline for the loops
// that need the length alone, one chord after another.
#include <cmath>

#include "geometry/kernel_constants.h"

namespace yv {

// Along an axis when the other part of the chord (dx, dy) is tiny.
inline double unitDirectionLength2D(double dx, double dy) {
  if (std::fabs(dy) < kSingle1e6) return std::fabs(dx);
  if (std::fabs(dx) < kSingle1e6) return std::fabs(dy);
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace yv
