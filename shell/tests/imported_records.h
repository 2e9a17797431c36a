#pragma once
// The circle, curve and plane records of the drawing in memory as short
// lines of text, one a record, for the import's run tests to compare with
// what the file holds: the layer by name, key coordinates rounded to three
// decimals, radii and ratio words; a curve's kind, its point count and the
// bulge codes of its arc pieces; the counts of lines and planes.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "display/curve_words.h"

namespace frametest {

inline std::string layerNameOfWord(int layerWord) {
  int number = yv::layerOfWord(layerWord), pen = 0, code = 0, colour = 0, on = 0, back = 0;
  std::string name;
  Get_Layer_Fields(number, name, pen, code, colour, on, back);
  return name.substr(0, name.find_last_not_of(' ') + 1);  // the field is blank-padded
}

// "(x,y,z)" to three decimals, -0 written as 0.
inline std::string placeText(double x, double y, double z) {
  auto clean = [](double v) { return std::fabs(v) < 5e-4 ? 0.0 : v; };
  char text[96];
  std::snprintf(text, sizeof text, "(%.3f,%.3f,%.3f)", clean(x), clean(y), clean(z));
  return text;
}

inline std::string pointText(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(std::abs(p), x, y, z);
  return placeText(x, y, z);
}

// CIRCLE layer centre r=radius ratio=word start end (end "full" for a
// whole circle or ellipse).
inline std::string circleText(int n) {
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 0;
  Get_Circle_Points(n, centre, start, end, axis, spare, ratio);
  if (centre <= 0) return "";
  const Circle_Record rec = Current.circle.rec;
  double cx, cy, cz, sx, sy, sz, radius;
  Get_Circle_Ends_Xyz(n, ratio, cx, cy, cz, sx, sy, sz, radius);
  char r[64];
  std::snprintf(r, sizeof r, " r=%.3f ratio=%d ", radius, rec.w[yv::circle::kRatio]);
  return "CIRCLE " + layerNameOfWord(rec.w[yv::circle::kLayer]) + " " + pointText(centre) + r +
         pointText(start) + " " + (end == 0 || end == start ? "full" : pointText(end));
}

// CURVE layer kind=K points=N first last bulges=[codes]
inline std::string curveText(int n) {
  Load_Curve(n);
  const Curve_Record rec = Current.curve.rec;
  if (rec.w[yv::curve::kStyle] == yv::curve::kFree) return "";
  using namespace yv::curve_words;
  const std::vector<int> words = yv::chainWords(n + Chains.curveOffset);
  int points = 0, first = 0, last = 0;
  std::string bulges;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int w = words[i];
    int p = 0;
    if (isPoint(w)) p = pointOf(w);
    if (isArcEnd(w)) {
      p = w - kArcEndBase;
      if (i + 1 < words.size() && isMarker(words[i + 1]))
        bulges += (bulges.empty() ? "" : ",") + std::to_string(words[i + 1] - kBulgeBase);
    }
    if (p == 0) continue;
    ++points;
    if (first == 0) first = p;
    last = p;
  }
  return "CURVE " + layerNameOfWord(rec.w[yv::curve::kLayer]) +
         " kind=" + std::to_string(rec.w[yv::curve::kKind] & 0xFFFF) +
         " points=" + std::to_string(points) + " " + (first ? pointText(first) : "-") + " " +
         (last ? pointText(last) : "-") + " bulges=[" + bulges + "]";
}

// Every live circle, then every live curve, one line each; then the
// counts of lines and planes.
inline std::vector<std::string> importedRecordLines() {
  std::vector<std::string> lines;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n)
    if (std::string t = circleText(n); !t.empty()) lines.push_back(t);
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCurveClass); ++n)
    if (std::string t = curveText(n); !t.empty()) lines.push_back(t);
  lines.push_back("LINES " + std::to_string(Drawing_Counts.inUse(yv::kLineClass)));
  lines.push_back("PLANES " + std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)));
  return lines;
}

}  // namespace frametest
