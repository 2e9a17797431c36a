#pragma once
// The live lines of a drawing as sorted texts "x1,y1-x2,y2" (the lower end
// first, thousandths), for tests that compare what a command left.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"

namespace yv::test {

inline std::string segment(double x1, double y1, double x2, double y2) {
  if (std::make_pair(x1, y1) > std::make_pair(x2, y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  char text[96];
  std::snprintf(text, sizeof text, "%.3f,%.3f-%.3f,%.3f", x1 + 0.0, y1 + 0.0, x2 + 0.0, y2 + 0.0);
  return text;
}

inline std::vector<std::string> sortedSegments(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

inline std::vector<std::string> liveSegments() {
  std::vector<std::string> out;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 == 0) continue;
    double x1, y1, z1, x2, y2, z2;
    Get_Point_Xyz(std::abs(p1), x1, y1, z1);
    Get_Point_Xyz(p2, x2, y2, z2);
    out.push_back(segment(x1, y1, x2, y2));
  }
  return sortedSegments(out);
}

}  // namespace yv::test
