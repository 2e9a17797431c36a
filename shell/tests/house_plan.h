#pragma once
// A small plan for the viewport runs: a house front of five lines on layer
// WALLS and a door of three on layer DOORS, 200 wide and 160 high.
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/layers.h"
#include "files/drawing_entities.h"

namespace frametest::plan {

inline int defineLayer(const char* name, int colour) {
  std::string field = yv::fixedField(name, 32);
  int n = 0;
  Define_Layer(n, field, -1, -1, colour, 1, 0);
  return n;
}

inline void drawHousePlan() {
  const int walls = defineLayer("WALLS", 3), doors = defineLayer("DOORS", 5);
  int st = 0;
  auto point = [&st](double x, double y) { return yv::drawing::newPointRecord(x, y, 0, st); };
  auto lines = [&st](const std::vector<int>& through, int layer) {
    for (std::size_t i = 1; i < through.size(); ++i)
      yv::drawing::newLineRecord(through[i - 1], through[i], 3, layer, st);
  };
  const int a = point(0, 0), b = point(200, 0), c = point(200, 100), d = point(100, 160),
            e = point(0, 100);
  lines({a, b, c, d, e, a}, walls);
  const int f = point(80, 0), g = point(80, 70), h = point(120, 70), i = point(120, 0);
  lines({f, g, h, i}, doors);
}

}  // namespace frametest::plan
