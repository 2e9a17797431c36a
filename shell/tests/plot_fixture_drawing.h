#pragma once
// The drawing the plot runs plot: a frame of four lines in pen 1, a
// diagonal across it in pen 2 with a wider line code, a full circle and a
// quarter arc in pen 3, a solid-filled plane in pen 4 and the text "PLOT" in
// the first font, in pen 1. Coordinates in drawing units (millimetres at
// the drawing's scale), all inside 0-160 x 0-100.
#include <cmath>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/model_entities.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "symbols/symbol_record_store.h"

namespace frametest {

inline constexpr int kPlotFramePen = 1, kPlotDiagonalPen = 2, kPlotArcPen = 3, kPlotPlanePen = 4;
// The line codes: the plain one, and a wider one for the diagonal.
inline constexpr int kPlotThinCode = 1, kPlotWideCode = 3;

inline void plotFixtureLine(double x1, double y1, double x2, double y2) {
  int line = 0, status = 0;
  Add_Line_By_Coordinates(x1, y1, 0.0, x2, y2, 0.0, line, status);
}

// A full circle through three points, as Circle > Add stores it.
inline void plotFixtureCircle(double cx, double cy, double r) {
  const double p1[3] = {cx + r, cy, 0}, p2[3] = {cx, cy + r, 0}, p3[3] = {cx - r, cy, 0};
  int n = 0;
  Store_Circle_3_Points(p1, p2, p3, n);
}

// The quarter arc from (cx + r, cy) to (cx, cy + r), the short way round,
// as Circle > Add stores an arc: the record names its end point.
inline void plotFixtureQuarterArc(double cx, double cy, double r) {
  const double k = r * std::sqrt(0.5);
  const double start[3] = {cx + r, cy, 0}, onArc[3] = {cx + k, cy + k, 0}, end[3] = {cx, cy + r, 0};
  const int endPoint = yv::test::makePoint(end[0], end[1]);
  int n = 0;
  Store_Arc_3_Points(onArc, start, end, 0, endPoint, 1, n);
}

// The style word of the current pen and line code.
inline int plotFixtureStyle() {
  int style = 0, lineType = 0;
  Current_Style_Word(style, lineType);
  return style;
}

// A plane whose outline chain holds the box's corners (the first again at
// the end), filled solid, in the current pen.
inline int plotFixturePlane(double x0, double y0, double x1, double y1) {
  namespace t = yv::test;
  const int a = t::makePoint(x0, y0);
  const std::vector<int> words = {a, t::makePoint(x1, y0), t::makePoint(x1, y1),
                                  t::makePoint(x0, y1), a};
  constexpr int kSolidFill = 1;
  int codeWord = 0;
  Join_Halves(codeWord, kSolidFill, 0);
  const int style = plotFixtureStyle();
  return t::makePlaneWithChain(codeWord, words, [style](auto& rec) {
    rec.w[yv::plane::kStyle] = style;
    rec.setDbl(yv::plane::kFactor, 2.0);
  });
}

inline void buildPlotFixture() {
  Set_Current_Attributes(kPlotFramePen, kPlotThinCode, 0, 0);
  plotFixtureLine(0, 0, 160, 0);
  plotFixtureLine(160, 0, 160, 100);
  plotFixtureLine(160, 100, 0, 100);
  plotFixtureLine(0, 100, 0, 0);
  Set_Current_Attributes(kPlotDiagonalPen, kPlotWideCode, 0, 0);
  plotFixtureLine(10, 10, 90, 90);
  Set_Current_Attributes(kPlotArcPen, kPlotThinCode, 0, 0);
  plotFixtureCircle(50, 50, 25);
  plotFixtureQuarterArc(120, 60, 25);
  Set_Current_Attributes(kPlotPlanePen, kPlotThinCode, 0, 0);
  plotFixturePlane(100, 10, 150, 35);
  Set_Current_Attributes(kPlotFramePen, kPlotThinCode, 0, 0);
  constexpr int kFirstFont = 1 << 16;
  int text = 0;
  Store_Symbol_Record(text, "PLOT", 10, 80, 0.0, 1.0, 10, 1.0, 0.0, 0.0, 0.0, -1, kFirstFont, 1, 0);
}

}  // namespace frametest
