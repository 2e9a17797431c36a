#include "console/pointer_margin.h"

#include <algorithm>
#include <cmath>

#include "graphics/world_coordinates.h"

namespace {
constexpr double kMarginFraction = 0.015;
constexpr int kLargestMargin = 8;

int marginOf(int size) {
  return std::min(static_cast<int>(std::lround(size * kMarginFraction)), kLargestMargin);
}
}  // namespace

void Pointer_Inside_Margin(int x, int y, int& inside) {
  int width = 0, height = 0;
  Get_View_Rect(width, height);
  const int mx = marginOf(width), my = marginOf(height);
  inside = x >= mx && x <= width - mx && y >= my && y <= height - my ? 1 : 0;
}
