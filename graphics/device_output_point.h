#pragma once
// A device point to the output point of a viewport in one step, for the
// line primitives that convert both ends with one look-up of the viewport:
// the values outputX and outputY give for that viewport (the tests hold it
// to that).
#include <algorithm>

#include "graphics/device_records.h"
#include "platform/gdi/draw.h"

namespace yv::device {

// The output points of one viewport, its numbers taken once (for loops
// over many points, whose stores the compiler cannot tell from them).
class Output_Points {
 public:
  explicit Output_Points(const Viewport_Entry& v)
      : left_(v.left), bottom_(static_cast<long long>(v.top) + v.height - 1) {}
  pl::Point operator()(int x, int y) const {
    // Kept far outside every window but well inside int, as outputX keeps it.
    constexpr long long kFar = 1 << 28;
    const long long X = left_ + x;
    const long long Y = bottom_ - y;
    // Within the range (the usual point): one unsigned test a coordinate.
    constexpr unsigned long long kSpan = 2 * kFar;
    if (static_cast<unsigned long long>(X + kFar) <= kSpan &&
        static_cast<unsigned long long>(Y + kFar) <= kSpan)
      return {static_cast<int>(X), static_cast<int>(Y)};
    return {static_cast<int>(std::clamp(X, -kFar, kFar)),
            static_cast<int>(std::clamp(Y, -kFar, kFar))};
  }

 private:
  long long left_, bottom_;
};

inline pl::Point outputPointIn(const Viewport_Entry& v, int x, int y) {
  return Output_Points(v)(x, y);
}

}  // namespace yv::device
