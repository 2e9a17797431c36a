// Small helpers for the drawing-layer tests: a memory context on a fresh
// bitmap and pixel comparisons.
#pragma once

#include <set>
#include <utility>

#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"

namespace pl::testing_support {

inline constexpr Pixel white = 0xFFFFFF;
inline constexpr Pixel black = 0x000000;

struct Canvas {
  Hdc dc = 0;
  Hbitmap bitmap = 0;
  Hgdiobj oldBitmap = 0;
  SurfacePtr surface;

  Canvas(int w, int h, Pixel fill = white) {
    dc = createCompatibleDc(0);
    bitmap = createBitmap(w, h, 32);
    surface = bitmapSurface(bitmap);
    surface->fill(fill);
    oldBitmap = selectObject(dc, bitmap);
  }
  ~Canvas() {
    selectObject(dc, oldBitmap);
    deleteDc(dc);
    deleteObject(bitmap);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Pixel at(int x, int y) const { return surface->pixel(x, y); }
  // Coordinates of the pixels that differ from fill.
  std::set<std::pair<int, int>> marked(Pixel fill = white) const {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < surface->height(); ++y)
      for (int x = 0; x < surface->width(); ++x)
        if (surface->pixel(x, y) != fill) s.insert({x, y});
    return s;
  }
};

}  // namespace pl::testing_support
