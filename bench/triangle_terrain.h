// A terrain of triangular planes (hills on a square grid, two triangles a
// square) stored as a drawing and seen in an isometric view: the drawing
// the 3D output benchmarks run on.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "bench/fresh_drawing.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/tests/compound_scene.h"
#include "files/drawing_entities.h"

namespace benchterrain {

using Corner = std::array<double, 3>;

// The grid side for about n triangles (two per square) and its corners.
inline int sideFor(int n) { return static_cast<int>(std::lround(std::sqrt(n / 2.0))); }
inline Corner corner(int i, int j, int side) {
  const double cell = 700.0 / side;
  const double x = i * cell, y = j * cell;
  const double z = 40.0 * std::sin(x / 90.0) * std::cos(y / 70.0) + 25.0 * std::sin((x + y) / 45.0);
  return {x, y, z};
}

inline std::vector<std::array<Corner, 3>> terrain(int n) {
  const int side = sideFor(n);
  std::vector<std::array<Corner, 3>> t;
  t.reserve(static_cast<std::size_t>(2 * side * side));
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) {
      const Corner a = corner(i, j, side), b = corner(i + 1, j, side),
                   c = corner(i + 1, j + 1, side), d = corner(i, j + 1, side);
      t.push_back({a, b, c});
      t.push_back({a, c, d});
    }
  return t;
}

// The triangles as planes of a fresh drawing, seen isometrically in an area
// of width x height pixels.
inline void storeTerrain(const std::vector<std::array<Corner, 3>>& t, int width, int height) {
  benchdrawing::freshDrawing();
  int st = 0;
  for (const auto& tri : t) {
    int words[4];
    for (int k = 0; k < 3; ++k)
      words[k] = yv::drawing::newPointRecord(tri[k][0], tri[k][1], tri[k][2], st);
    words[3] = words[0];
    benchdrawing::storePlane(words, 4, 0);
  }
  const double at[3] = {350, 350, 0};
  yv::test::isometricView(at, width, height);
}

}  // namespace benchterrain
