#pragma once
// The drawing the Inquire totals runs ask about, in model units, all on
// layer WALLS (pen 3):
// - solid lines: 1 from (0, 0) to (100, 0), plan length 100; 2 from
//   (0, 20) to (30, 60), plan length 50; 3 from (120, 0, 0) to
//   (120, 30, 40), plan length 30 (50 in space); a dashed line 4 from
//   (0, 80) to (80, 80), plan length 80;
// - circles of style word 7: a quarter arc about (160, 20) of radius 20
//   from (180, 20) anticlockwise to (160, 40), length 10 pi; a full circle
//   about (160, 80) of radius 10, length 20 pi; and a full circle of style
//   word 4 about (200, 80) of radius 10;
// - point-to-point curves of word 0 5: (0, 100), (30, 100), (30, 140),
//   length 70; (60, 100), (90, 100), (90, 120), length 50; and one of
//   word 0 6: (110, 100), (130, 100), length 20;
// - a plain surface, the rectangle (140, 100) to (180, 130): area 1200,
//   perimeter 140, centroid (160, 115), second moments about its centroid
//   40 x 30^3 / 12 = 90000 and 30 x 40^3 / 12 = 160000, turned about the
//   x axis a volume of 2 pi x 1200 x 115;
// - a cuboid (a generated solid) from (200, 0, 10) over (240, 30) up to
//   z = 40: 40 x 30 x 30, volume 36000; its faces seen along x 2 x 900,
//   along y 2 x 1200, along z 2 x 1200 (and the plain surface's 1200).
#include <string>
#include <vector>

#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/tests/compound_scene.h"
#include "graphics/pen_attributes.h"
#include "shell/tests/export_fixture_drawing.h"
#include "shell/tests/model_point.h"

namespace frametest::inquire_totals {

inline constexpr const char* kStoreFile = "INQTOTAL.DTA";
inline constexpr const char* kEntryName = "TOTALS";
inline constexpr int kLines = 4;

// Where the runs click: on an entity, or a free place for a text.
inline constexpr Model_Point kLineOneMiddle{50, 0}, kLineTwoMiddle{15, 40};
inline constexpr Model_Point kDashedLineMiddle{40, 80};
inline constexpr Model_Point kQuarterArcMiddle{174.1421356, 34.1421356};
inline constexpr Model_Point kFirstCurveMiddle{30, 120};
inline constexpr Model_Point kInsideSurface{150, 110}, kCuboidEdge{220, 0};
inline constexpr Model_Point kFreePlace{60, 60};

inline constexpr int kArcStyle = 7, kOtherCircleStyle = 4;
inline constexpr int kCurveStyle = 5, kOtherCurveStyle = 6;
inline constexpr int kCuboidKind = 71;

// A circle from its start point anticlockwise to its end, or a full circle
// (no end given): its end is its start, as the circle command stores it.
inline int totalsCircle(double cx, double cy, double r, int style, int walls, int end = 0) {
  namespace t = yv::test;
  const int centre = t::makePoint(cx, cy), start = t::makePoint(cx + r, cy);
  const int n = t::makeCircle(centre, start, end != 0 ? end : start);
  Load_Circle(n);
  Current.circle.rec.w[yv::circle::kStyle] = style;
  Current.circle.rec.w[yv::circle::kLayer] = walls;
  Put_Circle(n);
  return n;
}

inline void totalsCurve(const std::vector<Model_Point>& at, int style, int walls) {
  std::vector<int> points;
  for (const Model_Point& p : at) points.push_back(yv::test::makePoint(p.x, p.y));
  const int n = yv::test::makeCurve(points, style);
  Load_Curve(n);
  Current.curve.rec.w[yv::curve::kLayer] = walls;
  Put_Curve(n);
}

inline void buildTotalsFixture() {
  namespace t = yv::test;
  const int walls = exportFixtureLayer("WALLS", 3, 1);
  Set_Current_Layer(walls);
  Set_Current_Attributes(1, 1, 0, 0);
  exportFixtureLine(0, 0, 100, 0);
  exportFixtureLine(0, 20, 30, 60);
  int line = 0, status = 0;
  Add_Line_By_Coordinates(120, 0, 0, 120, 30, 40, line, status);
  Set_Current_Attributes(2, 1, 3, 0);  // dashed
  exportFixtureLine(0, 80, 80, 80);
  Set_Current_Attributes(1, 1, 0, 0);

  totalsCircle(160, 20, 20, kArcStyle, walls, t::makePoint(160, 40));
  totalsCircle(160, 80, 10, kArcStyle, walls);
  totalsCircle(200, 80, 10, kOtherCircleStyle, walls);

  totalsCurve({{0, 100}, {30, 100}, {30, 140}}, kCurveStyle, walls);
  totalsCurve({{60, 100}, {90, 100}, {90, 120}}, kCurveStyle, walls);
  totalsCurve({{110, 100}, {130, 100}}, kOtherCurveStyle, walls);

  // Code 1 in its code word; solid on WALLS (a new plane takes the layer
  // word of the last line stored, here the dashed one's).
  const int corner = t::makePoint(140, 100);
  const int surface = t::makeFilledPlane(
      {corner, t::makePoint(180, 100), t::makePoint(180, 130), t::makePoint(140, 130), corner}, 1);
  Load_Plane(surface);
  Current.plane.rec.w[yv::plane::kLayer] = walls;
  Put_Plane(surface);

  const int cuboid = t::makeCompound(
      kCuboidKind, {t::makePoint(200, 0, 10), t::makePoint(240, 30, 10), t::makePoint(200, 0, 40)});
  Load_Plane(cuboid);
  Current.plane.rec.w[yv::plane::kLayer] = walls;
  Put_Plane(cuboid);
}

}  // namespace frametest::inquire_totals
