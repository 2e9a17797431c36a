#pragma once
// The output point of a model point in an unrotated 2D view, its x and y
// worked on together as a pair of doubles, for the loops that place a
// device point per chord end. Each lane does exactly the arithmetic of
// mapUnrotated and nearestInt (element-wise IEEE operations), and the
// output point is what Output_Points gives: the pair only lets the
// processor work on both coordinates at once.
#include <bit>
#include <cstdint>
#include <cstring>

#include "graphics/device_point_math.h"
#include "graphics/device_records.h"
#include "platform/gdi/draw.h"

namespace yv::device_point {

class Output_Point_Pairs {
 public:
  Output_Point_Pairs(const Unrotated_Mapping& m, const Viewport_Entry& v)
      : origin_{m.xOrigin, m.yOrigin},
        scale_{m.xScale, m.yScale},
        left_(v.left),
        bottom_(static_cast<long long>(v.top) + v.height - 1),
        offsetsSmall_(withinQuick(left_) && withinQuick(bottom_)) {}

  // False when the viewport lies so far out that quick places no point.
  bool usable() const { return offsetsSmall_; }

  // The output point of the model point (x, y) at xy when its rounded device
  // point lies within kQuick of 0 (the usual point, for which no int limit
  // and, with the viewport usable, no output clamp can act); false, with p
  // untouched, for any other point (beyond that, or not a number), which
  // the caller then places the long way.
  bool quick(const double* xy, pl::Point& p) const {
    Pair d;
    std::memcpy(&d, xy, sizeof d);
    d = (d - origin_) * scale_;
    // nearestInt moves the half away from zero and truncates: v + 0.5 for
    // v >= 0, v - 0.5 (the same as v + -0.5) for v < 0; -0 gives -0.5 and
    // +0 0.5, both truncated to 0 as nearestInt gives 0.
    const Pair r = d + std::bit_cast<Pair>((std::bit_cast<Bits>(d) & kSignBit) | kHalfBits);
    const Pair size = std::bit_cast<Pair>(std::bit_cast<Bits>(r) & ~kSignBit);
    const Bits within = size < Pair{kQuick, kQuick};
    if ((within[0] & within[1]) == 0) return false;
    const int x = static_cast<int>(r[0]), y = static_cast<int>(r[1]);
    p = {static_cast<int>(left_ + x), static_cast<int>(bottom_ - y)};
    return true;
  }

 private:
  using Pair = double __attribute__((vector_size(16)));
  using Bits = std::int64_t __attribute__((vector_size(16)));
  // Far inside the int range and half the output clamp's reach, so that an
  // offset and a coordinate within it sum to a point the clamp leaves alone.
  static constexpr double kQuick = 1 << 27;
  static constexpr Bits kSignBit = {INT64_MIN, INT64_MIN};
  static constexpr Bits kHalfBits = {0x3fe0000000000000, 0x3fe0000000000000};  // 0.5
  static bool withinQuick(long long offset) { return offset > -kQuick && offset < kQuick; }

  Pair origin_, scale_;
  long long left_, bottom_;
  bool offsetsSmall_;
};

}  // namespace yv::device_point
