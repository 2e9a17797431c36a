#pragma once
// A device point to the output point of a viewport in one step, for the
// line primitives that convert both ends with one look-up of the viewport:
// the values outputX and outputY give for that viewport (the tests hold it
// to that).
#include <algorithm>

#include "graphics/device_records.h"
#include "platform/gdi/draw.h"

namespace yv::device {

inline pl::Point outputPointIn(const Viewport_Entry& v, int x, int y) {
  // Kept far outside every window but well inside int, as outputX keeps it.
  constexpr long long kFar = 1 << 28;
  const long long X = static_cast<long long>(v.left) + x;
  const long long Y = static_cast<long long>(v.top) + v.height - y - 1;
  return {static_cast<int>(std::clamp(X, -kFar, kFar)),
          static_cast<int>(std::clamp(Y, -kFar, kFar))};
}

}  // namespace yv::device
