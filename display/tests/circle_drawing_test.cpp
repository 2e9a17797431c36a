// The circle and line drawers: size limits, culling by stored extents, the
// direction, the extents they store, the viewports they draw into and the
// modes that store chord points or intersect them with the fence.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "arc_fixture.h"
#include "database/circle_plane.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/numbering.h"
#include "database/selection_state.h"
#include "database/style_words.h"
#include "display/view_tables.h"
#include "display/view_transforms.h"
#include "display/viewport_layout.h"
#include "geometry/drawing_scale.h"

namespace {

using namespace yv::test;

using CircleDrawing = ArcTest;

// Tells set extents from unset ones: a stored x maximum above this value means that a drawer has
// written the extents.
constexpr double kUnsetAbove = -1e13;

// The first device position drawn from and the last drawn to.
struct Ends {
  // INT_MIN stands for "none yet", so a position that was not met cannot be taken for a pixel.
  int firstX = INT_MIN, firstY = INT_MIN, lastX = INT_MIN, lastY = INT_MIN;
};
Ends drawnEnds() {
  Ends e;
  // A move 'm' gives only a start and a draw 'd' only an end, while a line 'l' carries both, from
  // (a, b) to (c, d). The start is taken once, from the first move or line; the end is overwritten
  // by each draw, so the last one stays.
  for (const Device_Call& c : deviceCalls()) {
    if ((c.kind == 'm' || c.kind == 'l') && e.firstX == INT_MIN) e.firstX = c.a, e.firstY = c.b;
    if (c.kind == 'd') e.lastX = c.a, e.lastY = c.b;
    if (c.kind == 'l') e.lastX = c.c, e.lastY = c.d;
  }
  return e;
}

// A quarter arc of 12 chords, and the ends its drawing forwards reaches.
int quarterArc(Ends& forward) {
  // Radius 30 about (100, 50), from (130, 50) a quarter turn to (100, 80); with 12 chords each
  // spans 7.5 degrees.
  const int n = storeCircle(100.0, 50.0, 130.0, 50.0, false, 100.0, 80.0);
  Load_Circle(n);
  Current.circle.rec.w[yv::circle::kResolution] = 12;
  Put_Circle(n);
  // Cleared here so that the ends come from this drawing alone; the flush below hands over the
  // chords still waiting before they are read.
  deviceCalls().clear();
  Redraw_Circle(n, 0);
  flush_polyline();
  forward = drawnEnds();
  return n;
}

TEST_F(CircleDrawing, SmallCirclesAreSkippedBelowTheirDrawersLimits) {
  // With display size 1.0: the regeneration's drawer skips below 0.01, the
  // per-viewport drawer below 0.2. A full circle drawn stores its extents.
  struct Case {
    // Radius 0.1 lies between the two limits, so the same size is drawn by one drawer and skipped
    // by the other.
    double radius;
    bool viewportDrawer, drawn;
  } cases[] = {{0.005, false, false},
               {0.005, true, false},
               {0.1, false, true},
               {0.1, true, false},
               {0.5, true, true}};
  for (const Case& c : cases) {
    // A new circle for each case starts with unset extents, so a set value afterwards can only
    // come from the drawer under test.
    const int n = storeCircle(100.0, 50.0, 100.0 + c.radius, 50.0);
    if (c.viewportDrawer)
      Redraw_Circle(n, 0);
    else
      Draw_Circle_Entity(n, 0);
    EXPECT_EQ(storedExtents(n).v[0] > kUnsetAbove, c.drawn)
        << "radius " << c.radius << " viewport drawer " << c.viewportDrawer;
  }
}

TEST_F(CircleDrawing, StoredExtentsOffTheViewCullTheCircle) {
  struct Case {
    // With radius 20 the circle at 5000 reaches from 4980 to 5020 in x, off the view; only the
    // draw-all switch lets it through.
    double cx;
    int drawAll;
    bool drawn;
  } cases[] = {{100.0, 0, true}, {5000.0, 0, false}, {5000.0, 1, true}};
  for (const Case& c : cases) {
    const int n = storeCircle(c.cx, 50.0, c.cx + 20.0, 50.0);
    // The preceding case may have left the switch on, so it is put back before the extents are
    // stored.
    Draw_Switches.drawWithoutWindowTest = 0;
    Draw_Circle_Entity(n, 0);  // unset extents count as visible: now stored
    ASSERT_GT(storedExtents(n).v[0], kUnsetAbove);
    Draw_Switches.drawWithoutWindowTest = c.drawAll;
    Draw_Switches.entityVisible = 0;
    // Drops the calls of the first drawing, which happens in every case; draws() then counts only
    // the one decided by the stored extents.
    deviceCalls().clear();
    Draw_Circle_Entity(n, 0);
    flush_polyline();
    EXPECT_EQ(draws() > 0, c.drawn) << "centre x " << c.cx << " draw all " << c.drawAll;
    EXPECT_EQ(Draw_Switches.entityVisible, 0);  // put back after the circle
  }
}

TEST_F(CircleDrawing, ArcsRunFromStartToEndOrReversed) {
  Ends forward;
  const int n = quarterArc(forward);
  struct Case {
    const char* name;
    int reverse, arrival;  // arrival: 1 the start point, 2 the end point
    bool reversed;
  } cases[] = {{"reverse", 1, 0, true},
               {"arriving at the end", 0, 2, false},
               {"arriving at the start", 0, 1, true}};
  Load_Circle(n);
  // The arrival argument is a point number, not a 1 or 2, so the circle's own start and end words
  // are read from its record; 0 asks for no arrival point.
  const int startPoint = Current.circle.rec.w[yv::circle::kStart];
  const int endPoint = Current.circle.rec.w[yv::circle::kEnd];
  for (const Case& c : cases) {
    deviceCalls().clear();
    const int arrival = c.arrival == 1 ? startPoint : c.arrival == 2 ? endPoint : 0;
    Draw_Circle_In_Viewports(n, c.reverse, arrival, 0);
    flush_polyline();
    const Ends e = drawnEnds();
    if (c.reversed) {
      // An arc that has to arrive at its start point must set out from its end, so its first
      // position is the last one of the forward drawing.
      EXPECT_EQ(e.firstX, forward.lastX) << c.name;
      EXPECT_EQ(e.firstY, forward.lastY) << c.name;
      EXPECT_EQ(e.lastX, forward.firstX) << c.name;
    } else {
      EXPECT_EQ(e.firstX, forward.firstX) << c.name;
      EXPECT_EQ(e.lastY, forward.lastY) << c.name;
    }
  }
}

TEST_F(CircleDrawing, Bit30TurnsSymbolLineTypesAroundTheArc) {
  // The arc's direction as the display list records it (item 126: code,
  // reverse, 1.0) for a solid and a symbol line type, bit 30 set or not.
  struct Case {
    int lineType, bit30;
    double reverse;
  } cases[] = {{0, 1, 0.0}, {9, 0, 0.0}, {9, 1, 1.0}};
  for (const Case& c : cases) {
    const int n = storeCircle(100.0, 50.0, 130.0, 50.0, false, 100.0, 80.0);
    Load_Circle(n);
    // Replaces the whole word, leaving bit 30 as the only one that can be set.
    Current.circle.rec.w[yv::circle::kLayer] = c.bit30 << 30;
    Put_Circle(n);
    // The line type under test is handed over in this field, and is set back to 0 below so that
    // the next case starts solid.
    Pen_State.colourCode = c.lineType;
    // An empty list for each case makes the first item 126 found below the one of this arc, not of
    // an earlier case.
    yv::closeDisplayList();  // a new, empty display list
    ASSERT_TRUE(yv::openDisplayList());
    Display_State.recording = 1;
    Arc_Modes.fenceMode = 1;  // the chords are not drawn
    Draw_Circle_In_Viewports(n, 0, 0, 1);
    Arc_Modes = {};
    Display_State.recording = 0;
    Pen_State.colourCode = 0;
    const auto items = yv::displayListItems();
    const auto code = std::find_if(items.begin(), items.end(),
                                   [](const yv::Display_Item& i) { return i.code == 126; });
    // Has to stop the test here, since the next line reads through the iterator and the end of the
    // list holds no item.
    ASSERT_NE(code, items.end());
    EXPECT_EQ(code->b, c.reverse) << "line type " << c.lineType << " bit 30 " << c.bit30;
  }
}

TEST_F(CircleDrawing, EntityOperationDrawsInItsColourWithoutReversing) {
  Ends forward;
  const int n = quarterArc(forward);
  // quarterArc leaves its own drawing in the call list; without this the ends would be read from
  // both drawings.
  deviceCalls().clear();
  Circle_Operation(n, -3);  // drawn in colour 3
  flush_polyline();
  const Ends e = drawnEnds();
  EXPECT_EQ(e.firstX, forward.firstX);
  EXPECT_EQ(e.firstY, forward.firstY);
  EXPECT_EQ(e.lastX, forward.lastX);
}

TEST_F(CircleDrawing, ArcsStoreTheExtentsOfTheirChords) {
  // A quarter arc from (140, 50) to (100, 90). The extents of the full circle would be 60 to 140
  // by 10 to 90, so the minima of 100 and 50 show that only the drawn chords count.
  const int n = storeCircle(100.0, 50.0, 140.0, 50.0, false, 100.0, 90.0);
  Draw_Circle_Entity(n, 0);
  const yv::Extents_Block e = storedExtents(n);
  EXPECT_NEAR(e.v[0], 140.0, 1e-9);  // x max
  EXPECT_NEAR(e.v[1], 100.0, 1e-9);  // x min
  EXPECT_NEAR(e.v[2], 90.0, 1e-9);   // y max
  EXPECT_NEAR(e.v[3], 50.0, 1e-9);   // y min
}

TEST_F(CircleDrawing, FastDrawKeepsTheStoredExtents) {
  const int n = storeCircle(100.0, 50.0, 140.0, 50.0, false, 100.0, 90.0);
  Draw_Circle_Entity(n, 0);
  const yv::Extents_Block before = storedExtents(n);
  // On for the second drawing only; all six values must then equal those of the first exactly,
  // without a tolerance.
  Drawing_Scale_Common.fastDraw = 1;
  Draw_Circle_Entity(n, 0);
  Drawing_Scale_Common.fastDraw = 0;
  const yv::Extents_Block after = storedExtents(n);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(after.v[i], before.v[i]) << i;
}

TEST_F(CircleDrawing, FreeAndDegenerateCirclesDrawNothing) {
  // An arc whose end point lies on its start point.
  const int degenerate = storeCircle(100.0, 50.0, 130.0, 50.0, false, 130.0, 50.0);
  const int freed = storeCircle(100.0, 50.0, 120.0, 50.0);
  Load_Circle(freed);
  // A centre word of 0 marks the record as free, though its other words are still filled.
  Current.circle.rec.w[yv::circle::kCentre] = 0;
  Put_Circle(freed);
  deviceCalls().clear();
  for (int n : {degenerate, freed}) {
    Draw_Circle_Entity(n, 0);
    Redraw_Circle(n, 0);
  }
  flush_polyline();
  EXPECT_EQ(draws(), 0);
}

TEST_F(CircleDrawing, EachViewportThatIsOnDrawsOnce) {
  everyViewportShowsThisView();
  const int n = storeCircle(100.0, 50.0, 120.0, 50.0);
  setChordCode(n, 10);
  struct Case {
    // With one target the on flags are not asked: both are 0 and the 10 chords are still drawn.
    // With two targets each viewport that is on adds 10, so both give 20 and none gives 0.
    int targets, first, second, chords;
  } cases[] = {{1, 0, 0, 10}, {2, 1, 1, 20}, {2, 1, 0, 10}, {2, 0, 0, 0}};
  for (const Case& c : cases) {
    Viewport_Output_State.drawingTarget = c.targets;
    Viewport_Layout.count = c.targets;
    // The flags count from 1, like the viewports.
    Viewport_Layout.onFlags[1] = c.first;
    Viewport_Layout.onFlags[2] = c.second;
    deviceCalls().clear();
    Redraw_Circle(n, 0);
    flush_polyline();
    EXPECT_EQ(draws(), c.chords) << c.targets << " targets, on " << c.first << c.second;
    // The drawer must leave the number of targets as it found it, whichever viewports it went
    // through.
    EXPECT_EQ(Viewport_Output_State.drawingTarget, c.targets);
  }
  Viewport_Output_State.drawingTarget = 1;
}

TEST_F(CircleDrawing, LinesDrawWithTheirTerminatorsUnlessMarked) {
  const int plain = storeLine(20.0, 20.0, 180.0, 20.0);
  // As long as the first line, so that extra device calls can only come from its terminator. The
  // word set below is 12 + 16 * 2 = 44 in the top byte: the shape in the low four bits and, above
  // them, size code 3 entered as 2.
  const int ended = storeLine(20.0, 60.0, 180.0, 60.0);
  // An arrowhead (shape 12, size code 3) at the end of the second line.
  Set_Line_Attr(ended, ((12 + 16 * 2) << 8) << 16);
  deviceCalls().clear();
  Redraw_Line(plain);
  flush_polyline();
  EXPECT_EQ(draws(), 1);
  const std::size_t plainCalls = deviceCalls().size();
  deviceCalls().clear();
  Redraw_Line(ended);
  flush_polyline();
  EXPECT_GT(deviceCalls().size(), plainCalls);  // the arrowhead as well
  int p1 = 0, p2 = 0;
  Get_Line_Points(plain, p1, p2);
  // A negative first point number marks the line; the number itself is kept, and the drawer passes
  // the line over.
  Put_Line_Points(plain, -p1, p2);
  deviceCalls().clear();
  Redraw_Line(plain);
  flush_polyline();
  EXPECT_EQ(draws(), 0);
}

TEST_F(CircleDrawing, FenceModeCountsCrossingsInsteadOfDrawing) {
  // A box whose left edge x = 90 cuts the circle about (100, 50) of radius 20.
  yv::setSelectionBox(90.0, 0.0, 200.0, 100.0);
  const int n = storeCircle(100.0, 50.0, 120.0, 50.0);
  setChordCode(n, 20);
  Arc_Modes.fenceMode = 1;
  deviceCalls().clear();
  Draw_Circle_Entity(n, 0);
  flush_polyline();
  EXPECT_EQ(draws(), 0);
  // The circle meets x = 90 at y = 50 plus and minus the root of 20² - 10², about 32.7 and 67.3.
  // The hits are stored as x, y pairs, so two crossings fill four values. The chords run slightly
  // inside the circle, hence a gap of more than 30 instead of the exact 34.6.
  ASSERT_EQ(Arc_Modes.fenceHitCount, 2);
  ASSERT_EQ(Arc_Modes.fenceHits.size(), 4u);
  EXPECT_NEAR(Arc_Modes.fenceHits[0], 90.0, 1e-9);
  EXPECT_NEAR(Arc_Modes.fenceHits[2], 90.0, 1e-9);
  EXPECT_GT(std::abs(Arc_Modes.fenceHits[1] - Arc_Modes.fenceHits[3]), 30.0);
}

TEST_F(CircleDrawing, PointStoringTurnsChordsIntoPointsLinesAndAPlaneOutline) {
  const int n = storeCircle(100.0, 50.0, 120.0, 50.0);
  setChordCode(n, 8);
  int failed = 0, plane = 0;
  // The plane must exist before the drawing, because addToLastPlane hangs the points on the newest
  // plane.
  New_Plane_Numbers(1, failed, plane);
  ASSERT_EQ(failed, 0);
  // Both counts are read after the circle is made, since its centre and rim points take point
  // numbers too.
  const int linesBefore = Drawing_Counts.highest(yv::kLineClass);
  const int pointsBefore = Drawing_Counts.highest(yv::kPointClass);
  Arc_Modes.pointStoring = 1;
  Arc_Modes.addToLastPlane = 1;
  Draw_Circle_Entity(n, 0);
  Arc_Modes = {};
  EXPECT_EQ(Drawing_Counts.highest(yv::kLineClass) - linesBefore, 8);
  // One more point than chords: the closing position gets a point of its own instead of using the
  // first again. The outline therefore runs from pointsBefore + 1 to pointsBefore + 9.
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass) - pointsBefore, 9);
  const std::vector<int> outline = yv::chainWords(Chains.planeOffset + plane);
  ASSERT_EQ(outline.size(), 9u);
  EXPECT_EQ(outline.front(), pointsBefore + 1);
  EXPECT_EQ(outline.back(), pointsBefore + 9);
}

TEST_F(CircleDrawing, TiltedCircleShowsAsAnEllipse) {
  // Turned 60 degrees about an axis of the drawing plane by its second
  // angle, a circle of radius 40 shows 80 by 40.
  const int n = storeCircle(100.0, 50.0, 140.0, 50.0);
  // 24 chords of 15 degrees put a chord end on every quarter turn, so the widest and narrowest
  // places are really reached.
  setChordCode(n, 24);
  Load_Circle(n);
  // Each angle is a double over two words, so the second one starts at offset 2.
  Current.circle.rec.setDbl(yv::circle::kAngles + 2, 60.0);
  Put_Circle(n);
  int status = 0;
  Set_Circle_Plane(n, status);
  if (Transform_Flag(4) == 0) GTEST_SKIP() << "the circle's plane is not built";
  deviceCalls().clear();
  Draw_Circle_Entity(n, 0);
  flush_polyline();
  int xMin = INT_MAX, xMax = INT_MIN, yMin = INT_MAX, yMax = INT_MIN;
  auto widen = [&](int x, int y) {
    xMin = std::min(xMin, x), xMax = std::max(xMax, x);
    yMin = std::min(yMin, y), yMax = std::max(yMax, y);
  };
  for (const Device_Call& c : deviceCalls()) {
    if (c.kind == 'm' || c.kind == 'd' || c.kind == 'l') widen(c.a, c.b);
    if (c.kind == 'l') widen(c.c, c.d);
  }
  // Sorted by size, so the test holds whichever way the tilt axis lies: the full diameter stays 80
  // and the other shrinks to 80 * cos 60 = 40. The tolerance of 2 allows for rounding to whole
  // pixels.
  const int small = std::min(xMax - xMin, yMax - yMin), large = std::max(xMax - xMin, yMax - yMin);
  EXPECT_NEAR(large, 80, 2);
  EXPECT_NEAR(small, 40, 2);
}

}  // namespace
