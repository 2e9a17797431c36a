// Kept apart from the device fixture, whose records share names with the
// kernel's.
#include "display/tests/arc_golden_scenes.h"

#include <cmath>

#include "database/circle_plane.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/style_words.h"
#include "display/entity_drawing.h"
#include "display/regeneration.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/tests/pattern_fixture.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"

namespace arcgolden {

namespace {

int storeLine(double x1, double y1, double x2, double y2, int styleWord) {
  int pair[2] = {0, 0};
  Store_Point(x1, y1, 0.0, pair[0], 0.5);
  Store_Point(x2, y2, 0.0, pair[1], 0.5);
  int line = 0, status = 0;
  Add_Line_Between_Points(pair, 0, 0, 1, 0, line, status);  // not drawn yet
  Set_Line_Attr(line, styleWord);
  return line;
}

// A circle in a pen with the given chord code.
int circle(int pen, double cx, double cy, double sx, double sy, bool full, double ex = 0,
           double ey = 0, double ratio = 1.0, int code = 0) {
  const int n = yv::test::storeCircle(cx, cy, sx, sy, full, ex, ey, ratio);
  Load_Circle(n);
  Current.circle.rec.w[yv::circle::kResolution] = code;
  Current.circle.rec.w[yv::circle::kStyle] = pen;
  Put_Circle(n);
  return n;
}

int styleWord(int pen, int code, int terminators) {
  return (terminators << 16) | (code << yv::style::kCodeShift) | pen;
}

}  // namespace

void entityScene(int width, int height) {
  yv::test::clearDrawingState();
  yv::test::useBuiltInLineTypes();
  yv::test::onePixelPerUnitView(width, height);
  Draw_Switches.entityVisible = 1;
  yv::test::plainPenState();
  yv::resetPenTables();
}

void drawPenLines() {
  // Size code 3: a dot (shape 8) at the start, an arrowhead (12) at the
  // end, slashes (4) at both ends.
  constexpr int kDot = 8 + 16 * 2, kArrow = 12 + 16 * 2, kSlash = 4 + 16 * 2;
  const int words[4] = {styleWord(1, 0, kDot), styleWord(2, 2, kArrow << 8), styleWord(3, 4, 0),
                        styleWord(4, 6, kSlash | (kSlash << 8))};
  // Terminators are sized by the drawing scale.
  Drawing_Scale_Common.drawingScale = 3.0;
  for (int i = 0; i < 4; ++i) {
    const double y = 180.0 - 36.0 * i;
    Redraw_Line(storeLine(30.0, y, 290.0, y - 12.0, words[i]));
  }
  Drawing_Scale_Common.drawingScale = 1.0;
}

void drawCirclesAndArcs() {
  Redraw_Circle(circle(1, 50.0, 50.0, 90.0, 50.0, true), 0);
  // A quarter arc, and a half arc of ten chords drawn from its end.
  Redraw_Circle(circle(2, 130.0, 30.0, 160.0, 30.0, false, 130.0, 60.0), 0);
  Redraw_Circle(circle(3, 130.0, 110.0, 160.0, 110.0, false, 100.0, 110.0, 1.0, 10), 1);
  // Half a turn from radius 20 to radius 35.
  Redraw_Circle(circle(4, 230.0, 50.0, 250.0, 50.0, false, 195.0, 50.0), 0);
  // 90 degrees from radius 20 to 40: a quarter ellipse.
  Redraw_Circle(circle(5, 270.0, 110.0, 290.0, 110.0, false, 270.0, 150.0), 0);
  // An ellipse of ratio 0.4 whose long axis points along 30 degrees.
  const double t = 0.5236;
  Redraw_Circle(circle(6, 60.0, 150.0, 60.0 + 40.0 * std::cos(t), 150.0 + 40.0 * std::sin(t), true,
                       0, 0, 0.4),
                0);
}

bool drawTiltedCircle() {
  const int n = circle(1, 100.0, 60.0, 150.0, 60.0, true);
  Load_Circle(n);
  Current.circle.rec.setDbl(yv::circle::kAngles + 2, 60.0);
  Put_Circle(n);
  int status = 0;
  Set_Circle_Plane(n, status);
  if (Transform_Flag(4) == 0) return false;
  Redraw_Circle(n, 0);
  return true;
}

void storeRegenerationScene() {
  constexpr int kArrow = 12 + 16 * 2;
  // Every layer shown: the regeneration draws only what is visible.
  for (int& state : Layer_Table.state) state = 1;
  storeLine(20.0, 20.0, 140.0, 20.0, styleWord(1, 0, 0));
  storeLine(20.0, 20.0, 20.0, 100.0, styleWord(2, 2, 0));
  storeLine(20.0, 100.0, 140.0, 20.0, styleWord(4, 0, kArrow << 8));
  circle(3, 100.0, 70.0, 125.0, 70.0, true);
  circle(5, 60.0, 60.0, 80.0, 60.0, false, 60.0, 80.0);
}

void useTwoViewports() {
  constexpr int kSideBySide = 2;
  set_viewport_layout(kSideBySide);
  yv::test::everyViewportShowsThisView();
  Viewport_Layout.count = 2;
  Viewport_Layout.onFlags[1] = Viewport_Layout.onFlags[2] = 1;
}

void regenerate() {
  constexpr int kFullRedraw = 2;
  Regenerate_Display(kFullRedraw);
}

}  // namespace arcgolden
