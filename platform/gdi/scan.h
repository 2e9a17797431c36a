// Scan conversion shared by polygon fills and polygon regions.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/gdi/region.h"

namespace pl::raster {

struct PointD {
  double x = 0, y = 0;
};

// Calls span(y, x0, x1) for every row y in [yMin, yMax) with the pixels x0..x1-1
// whose centres lie inside the polygon under the fill rule. Spans of a row come
// left to right and do not overlap. Several closed contours may be given: each
// entry of contours is one polygon.
void scanPolygons(std::span<const std::vector<PointD>> contours, FillMode mode, int yMin, int yMax,
                  const std::function<void(int, int, int)>& span);

}  // namespace pl::raster
