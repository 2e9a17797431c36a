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

}  // namespace yv
