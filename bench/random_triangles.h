// The random triangles the z-buffer benchmarks draw: the same triangles for
// the engine's z-buffer and for the OpenGL reference, so their rates compare.
#pragma once

#include <random>
#include <vector>

namespace benchtriangles {

// Triangles within 30 pixels of a centre; depths 0 .. 1000 of a range 0 .. farDepth.
inline constexpr int width = 1920, height = 1080, triangleCount = 100000;
inline constexpr double farDepth = 2000.0;

struct Triangle {
  double image[9];
  double normal[3];
  int pen;
};

inline const std::vector<Triangle>& triangles() {
  static const std::vector<Triangle> all = [] {
    std::mt19937 rng(2026);
    std::uniform_real_distribution<double> x(0, width), y(0, height), d(-30, 30), z(0, 1000),
        n(-1, 1);
    std::uniform_int_distribution<int> pen(1, 16);
    std::vector<Triangle> out;
    out.reserve(triangleCount);
    for (int i = 0; i < triangleCount; ++i) {
      Triangle t;
      const double cx = x(rng), cy = y(rng);
      for (int k = 0; k < 3; ++k) {
        t.image[3 * k] = cx + d(rng);
        t.image[3 * k + 1] = cy + d(rng);
        t.image[3 * k + 2] = z(rng);
      }
      t.normal[0] = n(rng), t.normal[1] = n(rng), t.normal[2] = 1.0;
      t.pen = pen(rng);
      out.push_back(t);
    }
    return out;
  }();
  return all;
}

}  // namespace benchtriangles
