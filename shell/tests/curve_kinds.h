#pragma once
// A curve of every kind for the drawing runs: an open and a closed
// polyline, arcs through points, splines, Bezier and B-spline curves and a
// curve of arc and bulge words, each at fixed fractions of the view window,
// in pens 0 to 3 of four defined colours.
#include <utility>
#include <vector>

#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/curve_words.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/view_window.h"

namespace frametest {

// A model point at fractions of the view window.
inline int pointAtViewFraction(double fx, double fy) {
  const View_Window_Record& w = View_Window_State;
  return yv::test::makePoint(w.worldXMin + fx * (w.worldXMax - w.worldXMin),
                             w.worldYMin + fy * (w.worldYMax - w.worldYMin));
}

inline void addCurve(int kind, int pen, const std::vector<int>& words) {
  const int n = yv::test::makeCurve(words, pen);
  Load_Curve(n);
  Current.curve.rec.w[yv::curve::kKind] = kind;
  Current.curve.rec.w[yv::curve::kLayer] = 1;
  Current.curve.rec.resetExtents(yv::curve::kExtents);
  Put_Curve(n);
}

inline void addCurveThrough(int kind, int pen, const std::vector<std::pair<double, double>>& at) {
  std::vector<int> words;
  for (const auto& [fx, fy] : at) words.push_back(pointAtViewFraction(fx, fy));
  addCurve(kind, pen, words);
}

// The eight curves and the colours of their pens.
inline void addCurveOfEveryKind() {
  const int colours[] = {990000, 9900, 999900, 999999};
  for (int p = 1; p <= 4; ++p) {
    int colour = colours[p - 1];
    Pen_Colour_Table.colour[p - 1] = colour;
    Define_Pen_Colour(p, colour);
  }
  addCurveThrough(-1, 0, {{0.05, 0.75}, {0.15, 0.9}, {0.25, 0.7}, {0.3, 0.85}});
  addCurveThrough(0, 1, {{0.35, 0.7}, {0.4, 0.8}, {0.5, 0.9}, {0.6, 0.75}, {0.65, 0.85}});
  addCurveThrough(1, 2, {{0.75, 0.7}, {0.9, 0.72}, {0.85, 0.92}});
  addCurveThrough(2, 3, {{0.05, 0.4}, {0.12, 0.62}, {0.25, 0.62}, {0.3, 0.4}});
  addCurveThrough(3, 0, {{0.35, 0.4}, {0.4, 0.55}, {0.55, 0.6}, {0.65, 0.4}});
  addCurveThrough(21, 1, {{0.7, 0.4}, {0.75, 0.62}, {0.85, 0.45}, {0.95, 0.6}});
  addCurveThrough(35, 2, {{0.05, 0.1}, {0.1, 0.3}, {0.2, 0.3}, {0.3, 0.15}, {0.35, 0.1}});
  using namespace yv::curve_words;
  const auto at = pointAtViewFraction;
  const int a = at(0.45, 0.1), b = at(0.6, 0.1), c = at(0.6, 0.2), d = at(0.68, 0.3),
            e = at(0.8, 0.3), f = at(0.9, 0.15);
  addCurve(6, 3, {a, b, kArcEndBase + d, c, kArcEndBase + e, kBulgeBase - 7000000, f});
}

}  // namespace frametest
