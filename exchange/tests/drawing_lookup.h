#pragma once
// The points and lines of the drawing in memory found by place: the points
// within a tolerance of a position (on each axis, as the import merges
// them), and the layers of the lines that join a point near one position to
// a point near another.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/fixed_text.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"

namespace yv::test {

class Drawing_Lookup {
 public:
  explicit Drawing_Lookup(double tolerance) : tolerance_(tolerance), cell_(2 * tolerance) {
    for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p) {
      double x, y, z;
      Get_Point_Xyz(p, x, y, z);
      cells_[key(cellOf(x), cellOf(y), cellOf(z))].push_back(p);
    }
    for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
      int a, b;
      Get_Line_Points(n, a, b);
      a = std::abs(a);  // a negative first point marks a selected line
      if (a == 0) continue;
      lines_[pairKey(a, b)].push_back(n);
    }
  }

  // The points within the tolerance of the place on every axis.
  std::vector<int> pointsNear(const double* xyz) const {
    std::vector<int> found;
    const std::int64_t c[3] = {cellOf(xyz[0]), cellOf(xyz[1]), cellOf(xyz[2])};
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j)
        for (int k = -1; k <= 1; ++k) {
          const auto cell = cells_.find(key(c[0] + i, c[1] + j, c[2] + k));
          if (cell == cells_.end()) continue;
          for (int p : cell->second)
            if (near(p, xyz)) found.push_back(p);
        }
    return found;
  }

  // The layer names of the lines between a point near a and a point near b.
  std::vector<std::string> lineLayersBetween(const double* a, const double* b) const {
    std::vector<std::string> layers;
    for (int p : pointsNear(a))
      for (int q : pointsNear(b)) {
        const auto joined = lines_.find(pairKey(p, q));
        if (joined == lines_.end()) continue;
        for (int n : joined->second) layers.push_back(layerOfLine(n));
      }
    return layers;
  }

  // Whether one point is near both places: a line that short became none.
  bool onePointFor(const double* a, const double* b) const {
    for (int p : pointsNear(a))
      if (near(p, b)) return true;
    return false;
  }

  static std::string layerOfLine(int n) {
    int style = 0, layerWord = 0;
    yv::readLineAttrs(n, style, layerWord);
    int number = yv::layerOfWord(layerWord), pen = 0, code = 0, colour = 0, on = 0, back = 0;
    std::string name;
    Get_Layer_Fields(number, name, pen, code, colour, on, back);
    return std::string(yv::trimmedRight(name));
  }

 private:
  std::int64_t cellOf(double v) const { return static_cast<std::int64_t>(std::floor(v / cell_)); }
  static std::uint64_t key(std::int64_t x, std::int64_t y, std::int64_t z) {
    // Cells of the drawings read lie well within 21 bits a side.
    constexpr std::uint64_t kMask = (1u << 21) - 1;
    return ((static_cast<std::uint64_t>(x) & kMask) << 42) |
           ((static_cast<std::uint64_t>(y) & kMask) << 21) |
           (static_cast<std::uint64_t>(z) & kMask);
  }
  static std::uint64_t pairKey(int p, int q) {
    if (p > q) std::swap(p, q);
    return (static_cast<std::uint64_t>(p) << 32) | static_cast<std::uint32_t>(q);
  }
  bool near(int p, const double* xyz) const {
    double x, y, z;
    Get_Point_Xyz(p, x, y, z);
    return std::fabs(x - xyz[0]) <= tolerance_ && std::fabs(y - xyz[1]) <= tolerance_ &&
           std::fabs(z - xyz[2]) <= tolerance_;
  }

  double tolerance_, cell_;
  std::unordered_map<std::uint64_t, std::vector<int>> cells_;
  std::unordered_map<std::uint64_t, std::vector<int>> lines_;
};

}  // namespace yv::test
