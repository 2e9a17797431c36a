// The device clip of viewport symbols: the rectangle in either order, the
// rectangle outside the window, a boundary curve, nested viewports, the
// extents words and the view window lent for the clip, and the layers the
// viewport switches for its content.
#include <gtest/gtest.h>

#include "display/menu_view_commands.h"
#include "graphics/device_primitives.h"
#include "graphics/view_window.h"
#include "symbols/tests/viewport_fixture.h"
#include "symbols/viewport_polygon.h"

using namespace viewporttest;

namespace {

using yv::device::outputX;
using yv::device::outputY;

// Each pair of clip words may hold its larger or its smaller value first: {0, 100, 80, 20} means x
// from 0 to 100 and y from 20 to 80, the same rectangle as the other two rows. While the clip is
// open, the symbol's extents words and the view window hold that rectangle, and End_Viewport_Clip
// has to put both back.
TEST_F(ViewportTest, TheRectangleClipsInEitherOrderAndLendsItsWindowUntilTheEnd) {
  const struct {
    double a, b, c, d;
  } orders[] = {{100, 0, 80, 20}, {0, 100, 20, 80}, {0, 100, 80, 20}};
  for (const auto& o : orders) {
    SCOPED_TRACE(testing::Message() << o.a << " " << o.b << " " << o.c << " " << o.d);
    const int n = referenceSymbol(yv::viewport::kRectangle, o.a, o.b, o.c, o.d);
    const View_Window_Record before = View_Window_State;
    // Starting from -1 shows that the 0 is written by Begin_Viewport_Clip and not left over.
    int nothing = -1;
    Begin_Viewport_Clip(n, nothing);
    EXPECT_EQ(nothing, 0);
    EXPECT_EQ(Viewport_Clip_State.clippingSymbol, n);
    EXPECT_EQ(Viewport_Clip_State.clipDepth, 1);
    EXPECT_EQ(Viewport_Clip_State.clipSymbolNumber, n);
    const pl::Rect r = clipBox();
    EXPECT_EQ(r.left, outputX(0));
    EXPECT_EQ(r.right, outputX(100));
    // Device y runs downwards, so the top edge comes from the larger world value, 80.
    EXPECT_EQ(r.top, outputY(80));
    EXPECT_EQ(r.bottom, outputY(20));
    // Device extents in the symbol while it is drawn, the window narrowed.
    EXPECT_DOUBLE_EQ(word(n, 48), 100.0);
    EXPECT_DOUBLE_EQ(word(n, 50), 0.0);
    EXPECT_DOUBLE_EQ(word(n, 52), 80.0);
    EXPECT_DOUBLE_EQ(word(n, 54), 20.0);
    EXPECT_NEAR(View_Window_State.worldXMin, 0.0, 1e-9);
    EXPECT_NEAR(View_Window_State.worldXMax, 100.0, 1e-9);
    EXPECT_NEAR(View_Window_State.worldYMin, 20.0, 1e-9);
    EXPECT_NEAR(View_Window_State.worldYMax, 80.0, 1e-9);
    End_Viewport_Clip(n, 0);
    EXPECT_EQ(Viewport_Clip_State.clippingSymbol, 0);
    EXPECT_EQ(Viewport_Clip_State.clipDepth, 0);
    EXPECT_EQ(Viewport_Table.tempClipActive, 0);
    // word() loads the symbol afresh, so the 7 and the 4 that referenceSymbol stored must be back
    // in the record itself.
    EXPECT_DOUBLE_EQ(word(n, 48), 7.0);
    EXPECT_DOUBLE_EQ(word(n, 54), 4.0);
    EXPECT_DOUBLE_EQ(View_Window_State.worldXMax, before.worldXMax);
    EXPECT_DOUBLE_EQ(View_Window_State.worldYMin, before.worldYMin);
  }
}

// When nothing can show, Begin_Viewport_Clip reports 1 and leaves no clip behind, so no
// End_Viewport_Clip follows: the depth is 0 and the extents words hold their stored 7 and 5.
TEST_F(ViewportTest, ARectangleOutsideTheWindowOrAThinCurveShowsNothing) {
  const int kWidth = devicetest::kWidth, kHeight = devicetest::kHeight;
  // The last point repeats the first: the outline runs out to (60, 40) and back and encloses no
  // area.
  const int thin = curveThrough({{10, 10}, {60, 40}, {10, 10}});
  const int point = curveThrough({{10, 10}});
  const struct {
    const char* what;
    int boundary;
    double a, b, c, d;
  } cases[] = {
      {"right of the window", yv::viewport::kRectangle, kWidth + 10.0, kWidth + 50.0, 10, 50},
      {"above the window", yv::viewport::kRectangle, 10, 50, kHeight + 5.0, kHeight + 9.0},
      {"left of the window", yv::viewport::kRectangle, -50, -10, 10, 50},
      {"below the window", yv::viewport::kRectangle, 10, 50, -30, -20},
      {"a curve of two distinct points", yv::viewport::kCurveBase + thin, 0, 100, 0, 100},
      {"a curve of one point", yv::viewport::kCurveBase + point, 0, 100, 0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = referenceSymbol(c.boundary, c.a, c.b, c.c, c.d);
    int nothing = 0;
    Begin_Viewport_Clip(n, nothing);
    EXPECT_EQ(nothing, 1);
    EXPECT_EQ(Viewport_Clip_State.clippingSymbol, 0);
    EXPECT_EQ(Viewport_Clip_State.clipDepth, 0);
    EXPECT_EQ(Viewport_Table.tempClipActive, 0);
    EXPECT_DOUBLE_EQ(word(n, 48), 7.0) << "the symbol's extents are its own again";
    EXPECT_DOUBLE_EQ(word(n, 52), 5.0);
  }
}

// With one pixel per unit, x from -40 to 150 keeps the part from 0 to 150, and y from 60 to 500
// keeps the part from 60 to the window's height.
TEST_F(ViewportTest, ARectanglePartlyOutsideIsLimitedToTheWindow) {
  const int n = referenceSymbol(yv::viewport::kRectangle, -40, 150, 60, 500);
  int nothing = 0;
  Begin_Viewport_Clip(n, nothing);
  ASSERT_EQ(nothing, 0);
  // The box is ordered x min, y min, x max, y max, with y counted upwards: 60 stays 60 and does
  // not become height - 60 as in a device polygon.
  const int* box = Viewport_Clip_State.deviceBox;
  EXPECT_EQ(box[0], 0);
  EXPECT_EQ(box[2], 150);
  EXPECT_EQ(box[1], 60);
  EXPECT_EQ(box[3], devicetest::kHeight);
  End_Viewport_Clip(n, 0);
}

// The polygon is a flat list of x, y pairs with y turned over, so (60, 50) becomes 60, h - 50.
// Repeats are judged by pixel, not by world value: (10.2, 10.3) falls on the pixel of (10, 10) and
// is dropped, and a last point (10.3, 9.8) still leaves a single closing pair.
TEST_F(ViewportTest, ACurveGivesItsDevicePolygonClosedOnceWithRepeatsLeftOut) {
  const int h = devicetest::kHeight;
  const struct {
    const char* what;
    std::vector<std::pair<double, double>> points;
    std::vector<int> polygon;  // after closing
  } cases[] = {
      {"closed square",
       {{10, 10}, {60, 10}, {60, 50}, {10, 50}, {10, 10}},
       {10, h - 10, 60, h - 10, 60, h - 50, 10, h - 50, 10, h - 10}},
      {"open square",
       {{10, 10}, {60, 10}, {60, 50}, {10, 50}},
       {10, h - 10, 60, h - 10, 60, h - 50, 10, h - 50, 10, h - 10}},
      {"a point repeated on the device",
       {{10, 10}, {10.2, 10.3}, {60, 10}, {60, 50}},
       {10, h - 10, 60, h - 10, 60, h - 50, 10, h - 10}},
      {"last point on the first's pixel",
       {{10, 10}, {60, 10}, {60, 50}, {10.3, 9.8}},
       {10, h - 10, 60, h - 10, 60, h - 50, 10, h - 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int k = curveThrough(c.points);
    std::vector<int> polygon = yv::viewport::curvePolygon(k, h);
    yv::viewport::closePolygon(polygon);
    EXPECT_EQ(polygon, c.polygon);
  }
}

TEST_F(ViewportTest, ACurveBoundaryClipsToItsPolygon) {
  const int k = curveThrough({{10, 10}, {60, 10}, {60, 50}, {10, 50}, {10, 10}});
  // The boundary word carries the curve's number on top of kCurveBase. The clip words repeat the
  // curve's own extents, x from 10 to 60 and y from 10 to 50.
  const int n = referenceSymbol(yv::viewport::kCurveBase + k, 60, 10, 50, 10);
  int nothing = 0;
  Begin_Viewport_Clip(n, nothing);
  ASSERT_EQ(nothing, 0);
  EXPECT_EQ(Viewport_Clip_State.rectangleWindow, 0);
  const pl::Rect r = clipBox();
  EXPECT_NEAR(r.left, outputX(10), 1);
  EXPECT_NEAR(r.right, outputX(60), 1);
  EXPECT_NEAR(r.top, outputY(50), 1);
  EXPECT_NEAR(r.bottom, outputY(10), 1);
  End_Viewport_Clip(n, 0);
  EXPECT_EQ(Viewport_Table.tempClipActive, 0);
  EXPECT_DOUBLE_EQ(word(n, 48), 7.0);
}

// The content's last lines may still be gathered into the polyline when
// the clip ends: they are drawn within the clip, not after it.
TEST_F(ViewportTest, ALineStillGatheredWhenTheClipEndsIsClipped) {
  const int k = curveThrough({{10, 10}, {60, 10}, {60, 50}, {10, 50}, {10, 10}});
  const int n = referenceSymbol(yv::viewport::kCurveBase + k, 60, 10, 50, 10);
  int nothing = 0;
  Begin_Viewport_Clip(n, nothing);
  ASSERT_EQ(nothing, 0);
  // The line crosses the curve's right side at x 60 on its way to 90, so only the clip can keep
  // the pixel at 80 black.
  move_dev(20, 30);
  draw_dev(90, 30);
  End_Viewport_Clip(n, 0);
  // This draws whatever is still gathered, now without a clip. Had End_Viewport_Clip left the line
  // waiting, it would come out here in full and light the pixel at 80.
  flush_polyline();
  EXPECT_NE(atDevice(40, 30), kBlack) << "inside the curve";
  EXPECT_EQ(atDevice(80, 30), kBlack) << "outside the curve";
}

// A Begin inside an open clip reports 0 but leaves the clip box, the depth and the inner symbol's
// extents alone. An unforced End with the inner number changes nothing either; the clip stays
// until the symbol that opened it is named.
TEST_F(ViewportTest, AnInnerViewportIsDrawnWithinTheOuterClipAlone) {
  const int outer = referenceSymbol(yv::viewport::kRectangle, 0, 100, 0, 100);
  const int inner = referenceSymbol(yv::viewport::kRectangle, 20, 40, 20, 40);
  int nothing = 0;
  Begin_Viewport_Clip(outer, nothing);
  const pl::Rect outerBox = clipBox();
  Begin_Viewport_Clip(inner, nothing);
  EXPECT_EQ(nothing, 0);
  EXPECT_EQ(Viewport_Clip_State.clippingSymbol, outer);
  EXPECT_EQ(Viewport_Clip_State.clipDepth, 1);
  const pl::Rect innerBox = clipBox();
  EXPECT_EQ(innerBox.left, outerBox.left);
  EXPECT_EQ(innerBox.right, outerBox.right);
  EXPECT_DOUBLE_EQ(word(inner, 48), 7.0) << "the inner symbol is left as it is";
  End_Viewport_Clip(inner, 0);
  EXPECT_EQ(Viewport_Clip_State.clipDepth, 1);
  EXPECT_EQ(Viewport_Table.tempClipActive, 1);
  End_Viewport_Clip(outer, 0);
  EXPECT_EQ(Viewport_Clip_State.clipDepth, 0);
  EXPECT_EQ(Viewport_Table.tempClipActive, 0);
  // Forced by a hot link, the end comes whatever the number.
  Begin_Viewport_Clip(outer, nothing);
  // Number 0 does not name the clipping symbol; the second argument of 1 is what makes this end
  // take effect.
  End_Viewport_Clip(0, 1);
  EXPECT_EQ(Viewport_Clip_State.clippingSymbol, 0);
  EXPECT_EQ(Viewport_Table.tempClipActive, 0);
  EXPECT_DOUBLE_EQ(word(outer, 48), 7.0);
  // A zoom ends a clip that an interrupted drawing left.
  Begin_Viewport_Clip(outer, nothing);
  ASSERT_EQ(Viewport_Clip_State.clippingSymbol, outer);
  yv::test::clearDrawingState();
  int code = 0, flag = 0;
  Zoom_Command(code, flag);
  EXPECT_EQ(Viewport_Clip_State.clippingSymbol, 0);
  EXPECT_EQ(Viewport_Clip_State.clipDepth, 0);
  EXPECT_EQ(Viewport_Table.tempClipActive, 0);
}

// One Begin takes settings from the symbol and from its boundary curve: 000,WALLS on the symbol
// sets WALLS to 0, and 001,DOORS on the curve sets DOORS to 1. Both layers start in the opposite
// state, so a source that was not read would show.
TEST_F(ViewportTest, TheViewportLayersHoldForItsContentAndAreGivenBackAtTheEnd) {
  const int walls = layer("WALLS", 1), doors = layer("DOORS", 0);
  const int k = curveThrough({{10, 10}, {60, 10}, {60, 50}, {10, 50}});
  const int n = referenceSymbol(yv::viewport::kCurveBase + k, 60, 10, 50, 10);
  attributes(yv::kSymbolClass, n, {"VP_LAY_START", "000,WALLS", "VP_LAY_END"});
  attributes(yv::kCurveClass, k, {"VP_LAY_START", "001,DOORS", "VP_LAY_END"});
  int nothing = 0;
  Begin_Viewport_Clip(n, nothing);
  ASSERT_EQ(nothing, 0);
  EXPECT_EQ(Layer_Table.state[walls], 0);
  EXPECT_EQ(Layer_Table.state[doors], 1);
  EXPECT_EQ(Reference_Symbol_State.viewportLayers, 1);
  End_Viewport_Clip(n, 0);
  EXPECT_EQ(Layer_Table.state[walls], 1);
  EXPECT_EQ(Layer_Table.state[doors], 0);
  EXPECT_EQ(Reference_Symbol_State.viewportLayers, 0);
}

}  // namespace
