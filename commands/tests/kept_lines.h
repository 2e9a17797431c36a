#pragma once
// Lines drawn for the duplicate-line tests, and the lines a drawing keeps.
#include <vector>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "files/drawing_entities.h"

namespace yv::test {

// A new point record at p (x, y, z).
inline int pointAt(const double* p) {
  int st = 0;
  return yv::drawing::newPointRecord(p[0], p[1], p[2], st);
}

// The numbers of the lines that are not deleted, ascending.
inline std::vector<int> keptLines() {
  std::vector<int> kept;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int a = 0, b = 0;
    Get_Line_Points(n, a, b);
    if (a != 0) kept.push_back(n);
  }
  return kept;
}

}  // namespace yv::test
