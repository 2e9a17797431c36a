#pragma once
// The planes and lines of the drawing as a text, for the run tests that
// save a drawing, open it again and compare what comes back.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"

namespace frametest {

// Whether plane n is in use (not freed).
inline bool livePlane(int n) {
  Load_Plane(n);
  return Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree;
}

// The live planes in order, each with its corners' coordinates, and every
// live line with its ends. A save leaves deleted planes out, so the planes
// are told by their order; with numbers, each corner's point word and each
// line's number come too (for drawings whose numbers a save keeps).
inline std::string planesAndLinesText(bool numbers, int decimals) {
  std::string text;
  auto xyz = [decimals](int point) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(point, x, y, z);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.*f,%.*f,%.*f)", decimals, x, decimals, y, decimals, z);
    return std::string(buffer);
  };
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    if (!livePlane(n)) continue;
    text += "plane:";
    for (int w : yv::chainWords(Chains.planeOffset + n))
      if (w != 0) text += " " + (numbers ? std::to_string(w) : std::string()) + xyz(std::abs(w));
    text += " | ";
  }
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int a = 0, b = 0;
    Get_Line_Points(n, a, b);
    if (a > 0)
      text += "line" + (numbers ? " " + std::to_string(n) : std::string()) + ": " + xyz(a) +
              xyz(b) + " | ";
  }
  return text;
}

}  // namespace frametest
