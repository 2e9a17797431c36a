#pragma once
// Compound entities as a drawing file holds them: one solid or surface of
// each generator, each inside a square cell of the x-y plane, built from
// plain points, curves and plane records with their references.
#include <cmath>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "geometry/view_records.h"
#include "graphics/tests/kernel_view.h"

namespace yv::test {

// A plane of compound kind `kind` whose chain holds the words; each point
// word is registered with the plane as the commands register outlines.
inline int makeCompound(int kind, const std::vector<int>& words, int pen = 2) {
  const int n = makePlaneWithChain(plane::kGeneratedBase - kind, words, [pen](Plane_Record& r) {
    r.w[plane::kStyle] = pen;
    r.w[plane::kLayer] = 1;
    r.setDbl(plane::kFactor, 1.0);
  });
  for (int w : words)
    if (w > 0) Add_Plane_Ref_To_Point(w, n);
  return n;
}

// The generators' families, in the order the scenes lay them out.
enum class Compound_Family { StraightSided, Revolution, CylinderCone, SphereTorus, Swept, Ruled };

struct Compound_Cell {
  double x, y, size;
  int point(double u, double v, double w) const {
    return makePoint(x + u * size / 100, y + v * size / 100, w * size / 100);
  }
};

// The kinds of one family's solids, one per cell.
inline std::vector<int> compoundKindsOf(Compound_Family f) {
  switch (f) {
    case Compound_Family::StraightSided: return {71, 72, 41, 51};
    case Compound_Family::Revolution: return {43, 27};
    case Compound_Family::CylinderCone: return {11, 15};
    case Compound_Family::SphereTorus: return {21, 31};
    case Compound_Family::Swept: return {81, 82, 84};
    case Compound_Family::Ruled: return {91};
  }
  return {};
}

// One entity of the kind in the cell (in cell units of 1/100 of its size).
inline int addCompoundSolid(int kind, const Compound_Cell& c) {
  auto p = [&c](double u, double v, double w = 0) { return c.point(u, v, w); };
  switch (kind) {
    case 71: return makeCompound(71, {p(15, 15), p(75, 60), p(15, 15, 40)});
    case 72:
      return makeCompound(72,
                          {p(10, 10), p(70, 10), p(85, 50), p(40, 80), p(5, 50), p(10, 10, 45)});
    case 41: {
      const int s = p(10, 10);
      return makeCompound(41, {p(45, 45), p(55, 55, 40), s, p(80, 10), p(80, 80), p(10, 80), s});
    }
    case 51: {
      const int s = p(10, 10);
      return makeCompound(51, {p(45, 45, 70), s, p(80, 10), p(80, 80), p(10, 80), s});
    }
    case 43:
      return makeCompound(43, {p(50, 50), p(50, 50, 70), p(80, 50), p(70, 50, 35), p(88, 50, 70)});
    case 27:
      return makeCompound(
          27, {p(50, 50), p(75, 50), p(10, 10, 50), p(90, 10, 50), p(90, 90, 50), p(10, 90, 50)});
    case 11:
    case 15: return makeCompound(kind, {p(50, 50), p(50, 50, 60), p(85, 50), p(70, 50, 60)});
    case 21: return makeCompound(21, {p(50, 50, 40), p(50, 50, 80)});
    case 31: return makeCompound(31, {p(50, 50, 15), p(85, 50, 15), p(85, 50, 27)});
    case 81: {
      const int path = makeCurve({p(10, 50), p(50, 50, 30), p(90, 50), p(90, 90)});
      return makeCompound(81, {p(10, 50, 8), p(10, 50), path});
    }
    case 82: {
      const int path = makeCurve({p(10, 20), p(90, 20), p(90, 90, 20)});
      const int a = p(10, 12);
      return makeCompound(82, {p(10, 20, -10), path, a, p(10, 28), p(10, 20, 12), a});
    }
    case 84: {
      const int path = makeCurve({p(50, 50), p(50, 50, 70)});
      const int a = p(70, 50);
      return makeCompound(84, {p(50, 50), path, a, p(80, 50, 5), p(70, 50, 10), a});
    }
    case 91: {
      std::vector<int> words;
      for (int k = 0; k < 4; ++k) words.push_back(p(10, 10 + 25 * k));
      for (int k = 0; k < 4; ++k) words.push_back(p(85, 15 + 25 * k, 35));
      return makeCompound(91, words);
    }
  }
  return 0;
}

// The 3D view from the corner (1, 1, 1) with z upwards on the screen, the
// point `at` of the drawing at the middle of a width x height area.
inline void isometricView(const double* at, int width, int height) {
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
  const double r[3][3] = {
      {-1 / r2, 1 / r2, 0}, {-1 / r6, -1 / r6, 2 / r6}, {1 / r3, 1 / r3, 1 / r3}};
  const double centre[3] = {width / 2.0, height / 2.0, 0};
  parallelView(r, at, centre);
}

// Every family's solids side by side in a row of cells from (x, y).
inline void addCompoundOfEachGenerator(double x, double y, double size) {
  int cell = 0;
  for (Compound_Family f :
       {Compound_Family::StraightSided, Compound_Family::Revolution, Compound_Family::CylinderCone,
        Compound_Family::SphereTorus, Compound_Family::Swept, Compound_Family::Ruled})
    for (int kind : compoundKindsOf(f)) addCompoundSolid(kind, {x + size * cell++, y, size});
}

}  // namespace yv::test
