#pragma once
// Comparing two screenshots pixel for pixel.
#include <algorithm>
#include <string>

#include "platform/gdi/surface.h"

namespace desktoptest {
// Empty when the pictures are the same, else how many pixels differ.
inline std::string pictureChange(const pl::Surface& a, const pl::Surface& b) {
  if (a.width() != b.width() || a.height() != b.height())
    return "size " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " against " +
           std::to_string(b.width()) + "x" + std::to_string(b.height());
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n == 0 ? "" : std::to_string(n) + " pixels differ";
}

// The two pictures are the same, pixel for pixel.
inline bool samePicture(const pl::Surface& a, const pl::Surface& b) {
  return pictureChange(a, b).empty();
}

// The box around the pixels that differ: left, top, right, bottom (all -1
// when none), and how many differ.
struct Changed_Box {
  int left = -1, top = -1, right = -1, bottom = -1, count = 0;
};
inline Changed_Box changedBox(const pl::Surface& a, const pl::Surface& b) {
  Changed_Box box;
  for (int y = 0; y < a.height() && y < b.height(); ++y)
    for (int x = 0; x < a.width() && x < b.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      if (box.count++ == 0) {
        box = {x, y, x, y, 1};
        continue;
      }
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
    }
  return box;
}
}  // namespace desktoptest
