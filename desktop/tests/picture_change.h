#pragma once
// Comparing two screenshots pixel for pixel.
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
}  // namespace desktoptest
