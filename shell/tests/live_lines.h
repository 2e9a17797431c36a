#pragma once
// The live lines of the drawing as text for the reports of program runs:
// "x1,y1>x2,y2;" per line in model units rounded to 0.01, in line order.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"

namespace frametest {

inline std::string hundredths(double v) { return std::to_string(std::lround(v * 100.0)); }

// The text; each live line's point pair also goes to the visitor.
inline std::string liveLinesText(const std::function<void(int p1, int p2)>& visit = {}) {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 == 0) continue;
    double x1, y1, z1, x2, y2, z2;
    Get_Point_Xyz(std::abs(p1), x1, y1, z1);
    Get_Point_Xyz(p2, x2, y2, z2);
    text +=
        hundredths(x1) + "," + hundredths(y1) + ">" + hundredths(x2) + "," + hundredths(y2) + ";";
    if (visit) visit(p1, p2);
  }
  return text;
}

// The live lines' ends as drawn (through their transforms), "x1,y1,x2,y2;"
// per line in hundredths of model units.
inline std::string lineEndsText() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 == 0) continue;
    double x1, y1, z1, x2, y2, z2;
    Get_Line_Ends_Abs(n, p1, p2, x1, y1, z1, x2, y2, z2);
    text +=
        hundredths(x1) + "," + hundredths(y1) + "," + hundredths(x2) + "," + hundredths(y2) + ";";
  }
  return text;
}

}  // namespace frametest
