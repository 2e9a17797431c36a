#pragma once
// The drawing the export runs write: on layer WALLS (pen 3) a plain line, a
// dashed line and a line with arrow ends, two circles, an ellipse and a
// curve; on layer HIDDEN (off, pen 5) one line.
#include <string>
#include <vector>

#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "graphics/pen_attributes.h"

namespace frametest {

inline constexpr const char* kWallsLayer = "WALLS";
inline constexpr const char* kHiddenLayer = "HIDDEN";

inline int exportFixtureLayer(const char* name, int pen, int on) {
  int number = 0;
  std::string n = name;
  Define_Layer(number, n, pen, 1, 1, on, 0);
  return number;
}

inline void exportFixtureLine(double x1, double y1, double x2, double y2) {
  int line = 0, status = 0;
  Add_Line_By_Coordinates(x1, y1, 0.0, x2, y2, 0.0, line, status);
}

inline void buildExportFixture() {
  namespace t = yv::test;
  const int walls = exportFixtureLayer(kWallsLayer, 3, 1);
  const int hidden = exportFixtureLayer(kHiddenLayer, 5, 0);
  Set_Current_Layer(walls);
  Set_Current_Attributes(1, 1, 0, 0);
  exportFixtureLine(0, 0, 100, 0);
  Set_Current_Attributes(2, 1, 3, 0);  // dashed
  exportFixtureLine(0, 10, 100, 10);
  Set_KIRN_Attributes(4, 1, 0, 1, 0, 3.0, 0);  // arrows at both ends
  exportFixtureLine(0, 20, 100, 20);
  Set_Current_Attributes(1, 1, 0, 0);
  for (const double cx : {30.0, 70.0}) {
    const int circle = t::makeCircle(t::makePoint(cx, 50), t::makePoint(cx + 10, 50));
    Load_Circle(circle);
    Current.circle.rec.w[yv::circle::kLayer] = walls;
    Put_Circle(circle);
  }
  const int axisEnd = t::makePoint(70, 80);
  const int ellipse = t::makeCircle(t::makePoint(50, 80), axisEnd);
  Load_Circle(ellipse);
  Current.circle.rec.w[yv::circle::kRatio] = yv::circle::kRatioScale / 2;
  Current.circle.rec.w[yv::circle::kAxisPoint] = axisEnd;
  Current.circle.rec.w[yv::circle::kLayer] = walls;
  Put_Circle(ellipse);
  const int curve = t::makeCurve(
      {t::makePoint(0, 100), t::makePoint(30, 120), t::makePoint(60, 100), t::makePoint(90, 120)});
  Load_Curve(curve);
  Current.curve.rec.w[yv::curve::kLayer] = walls;
  Put_Curve(curve);
  Set_Current_Layer(hidden);
  exportFixtureLine(0, -20, 100, -20);
  Set_Current_Layer(walls);
}

}  // namespace frametest
