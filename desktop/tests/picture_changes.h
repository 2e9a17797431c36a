#pragma once
// Where a picture of the screen differs from the one before, counting only
// pixels that are not black: a panel or a drawing drawn over the drawing
// area, without the dark background left where something went away.
#include <algorithm>

#include "platform/gdi/surface.h"
#include "platform/gdi/types.h"

namespace desktop {

inline bool dark(pl::Pixel p) { return (p & 0xFFFFFFu) == 0; }

// The changed area, empty when nothing differs.
inline pl::Rect changedArea(const pl::Surface& before, const pl::Surface& after) {
  pl::Rect r{after.width(), after.height(), 0, 0};
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y) && !dark(after.pixel(x, y))) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  return r.empty() ? pl::Rect{} : r;
}

}  // namespace desktop
