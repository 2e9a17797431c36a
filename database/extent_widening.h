#pragma once
// Widening an extents block (x max, x min, y max, y min, z max, z min) by a
// point, inline for the loops that widen it per chord end
// (Extend_Extents_2D and Extend_Extents_3D are these).
#include <algorithm>

namespace yv {

inline void widenExtents2D(double* block, double x, double y) {
  block[0] = std::max(block[0], x);
  block[1] = std::min(block[1], x);
  block[2] = std::max(block[2], y);
  block[3] = std::min(block[3], y);
}

inline void widenExtents3D(double* block, double x, double y, double z) {
  widenExtents2D(block, x, y);
  block[4] = std::max(block[4], z);
  block[5] = std::min(block[5], z);
}

// Widening by every point of a set whose block is given: the same block
// as widening by the points one by one (a max or min taken in any grouping
// keeps the earliest of equal values, as the one by one widening does). The
// block of an empty set (maxima -inf, minima +inf) widens nothing.
inline void widenExtentsByBlock3D(double* block, const double* by) {
  for (int i = 0; i < 6; i += 2) {
    block[i] = std::max(block[i], by[i]);
    block[i + 1] = std::min(block[i + 1], by[i + 1]);
  }
}

}  // namespace yv
