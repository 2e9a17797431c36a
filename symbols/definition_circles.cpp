/*
 * Turns a stored circle into its parameters and three points: centre, start and end. Upkcir
 * unpacks the style, layer and resolution words, settles the order of the arc points, and then
 * writes through the record writer or the definition line writer, depending on the mode.
 */
#include "symbols/definition_circles.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/style_words.h"
#include "symbols/compound_records.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_point_codes.h"

namespace {
constexpr int kCentreCode = 1, kStartCode = 2, kEndCode = 3;
constexpr int kParametersCode = 11, kAxisCode = 15, kCompoundCircle = 11;
constexpr int kCompoundMode = 2, kFewSegments = 24;
constexpr int kColourShift = 20, kColourMask = 0x3FF;

struct Point {
  double x = 0.0, y = 0.0, z = 0.0;
};
// Point |n|: a flagged circle holds its centre negated.
Point at(int n) {
  Point p;
  if (n != 0) Get_Point_Xyz(std::abs(n), p.x, p.y, p.z);
  return p;
}

// Start and end opposite each other about the centre: a half circle.
bool halfCircle(const Point& c, const Point& s, const Point& e) {
  const double ax = s.x - c.x, ay = s.y - c.y, bx = e.x - c.x, by = e.y - c.y;
  const double scale = std::hypot(ax, ay) * std::hypot(bx, by);
  // A cross product near zero puts both points on one line through the centre, and a negative dot
  // product puts them on opposite sides. With centre (0,0), (1,0) and (-1,0) pass, while (1,0)
  // twice fails. The scale test rejects a point lying on the centre.
  return scale > 0.0 && std::fabs(ax * by - ay * bx) <= 1e-12 * scale && ax * bx + ay * by < 0.0;
}

void write(int mode, int code, const Point& p) {
  int x = 0, y = 0;
  Convr8(mode, code, p.x, p.y, x, y);
}
}  // namespace

void Upkcir(int mode, int circle, int /*previousPoint*/, int& pen, int& colour, int& failed) {
  namespace c = yv::circle;
  Load_Circle(circle);
  const auto& w = Current.circle.rec.w;
  int styleCode = 0;
  Split_Style_Word(w[c::kStyle], pen, styleCode);
  colour = (w[c::kLayer] >> kColourShift) & kColourMask;
  const Point centre = at(w[c::kCentre]);
  Point start = at(w[c::kStart]);
  // Without a positive end word the arc ends where it starts.
  Point end = w[c::kEnd] > 0 ? at(w[c::kEnd]) : start;
  if (w[c::kEnd] > 0 && w[c::kEnd] != w[c::kStart] && halfCircle(centre, start, end))
    std::swap(start, end);
  // A stored ratio of 0 counts as 1, a true circle.
  const double ratio = w[c::kRatio] == 0 ? 1.0 : w[c::kRatio] / double(c::kRatioScale);
  int segments = w[c::kResolution] & 0xFFFF;
  if (segments == 0) segments = c::kDefaultResolution;
  if (mode == kCompoundMode) {
    int words[4] = {kCompoundCircle, 0, 0, segments};
    std::memcpy(&words[1], &ratio, sizeof ratio);
    Write_Compound_Record(4, words);
  } else if (ratio != 1.0 || segments <= kFewSegments) {
    // Multiplying by the scale again writes the ratio as a whole number, which the integer line
    // format needs.
    yv::writeDefinitionLine(kParametersCode, static_cast<int>(std::lround(ratio * c::kRatioScale)),
                            segments, "(in Upkcir)");
    if (ratio != 1.0)
      write(mode, kAxisCode, at(w[c::kAxisPoint] > 0 ? w[c::kAxisPoint] : w[c::kStart]));
  }
  write(mode, kCentreCode, centre);
  write(mode, kStartCode, start);
  write(mode, kEndCode, end);
  // The writers return no status, so the outcome is taken from the shared flag.
  failed = Definition_Export.writeFailed ? 1 : 0;
}
