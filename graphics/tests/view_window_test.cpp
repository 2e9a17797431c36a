/*
 * Checks how boxes, segments and points are judged against the view window, and how that window is
 * worked out. Compute_View_Window turns the device window, viewport origin, scale and an optional
 * area into clip and world limits in View_Window_State, and the visibility calls are then checked
 * against those limits. A test that changes one of these inputs therefore has to compute again
 * before it looks at the result. The answers are inside, partly or outside, and an empty box
 * counts as partly.
 */
#include <gtest/gtest.h>

#include "console/drawing_settings.h"
#include "geometry/clip_window.h"
#include "symbols/symbol_services.h"
#include "graphics/tests/kernel_fixture.h"

namespace {

using yv::test::deviceCalls;
using yv::test::KernelTest;
namespace vis = yv::visibility;
namespace ak = yv::area_kind;

class ViewWindow : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    Compute_View_Window();  // world window 0..200 x 0..100
  }
};

struct BoxCase {
  const char* name;
  // The maximum comes before the minimum on each axis, as in the array for Extents_In_View.
  // Segment_In_View takes two end points instead, so the test reorders the values for it.
  double xMax, xMin, yMax, yMin;
  int plain, rotated;
};

class ExtentsVisibility : public ViewWindow, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ExtentsVisibility, AnswersByWhereTheBoxLies) {
  const BoxCase& c = GetParam();
  const double e[4] = {c.xMax, c.xMin, c.yMax, c.yMin};
  int r = 99;
  Extents_In_View(e, r);
  EXPECT_EQ(r, c.plain);
  Segment_In_View(c.xMin, c.yMin, c.xMax, c.yMax, r);
  EXPECT_EQ(r, c.plain);
  // A rotated view of angle 0 about the pivot maps like the plain one.
  View_Mode.mode = 1;
  Extents_In_View(e, r);
  EXPECT_EQ(r, c.rotated);
}

// Touching the edges still counts as inside: the second box is the window itself. The empty box
// has its limits reversed, with maximum -1e14 and minimum 1e14, and answers partly rather than
// outside.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ExtentsVisibility,
    ::testing::Values(BoxCase{"inside", 50, 10, 60, 20, vis::kInside, vis::kInside},
                      BoxCase{"on_the_edges", 200, 0, 100, 0, vis::kInside, vis::kInside},
                      BoxCase{"across_right", 250, 150, 60, 20, vis::kPartly, vis::kPartly},
                      BoxCase{"around_the_window", 300, -10, 200, -10, vis::kPartly, vis::kPartly},
                      BoxCase{"left_of", -1, -20, 60, 20, vis::kOutside, vis::kOutside},
                      BoxCase{"above", 50, 10, 160, 101, vis::kOutside, vis::kOutside},
                      BoxCase{"empty", -1e14, 1e14, -1e14, 1e14, vis::kPartly, vis::kPartly}),
    [](const auto& info) { return info.param.name; });

TEST_F(ViewWindow, EveryBoxIsPartlyVisibleWhileRecording) {
  Display_State.recording = 1;
  const double e[4] = {50, 10, 60, 20};
  int r = 99;
  Extents_In_View(e, r);
  EXPECT_EQ(r, vis::kPartly);
  // This segment lies far outside, yet it too answers partly while recording is on.
  Segment_In_View(-500, -500, -400, -400, r);
  EXPECT_EQ(r, vis::kPartly);
  Draw_Switches.nestedDepth = 1;  // a nested picture still culls its extents
  Extents_In_View(e, r);
  EXPECT_EQ(r, vis::kInside);
}

// In a rotated view this call tells only outside from not outside. The segment from x 150 to 260
// crosses the right edge at 200 and still answers inside, while a box across that edge answers
// partly.
TEST_F(ViewWindow, RotatedSegmentNotOutsideIsWhollyVisible) {
  yv::setViewRotation(0.0, 0.0, 1.0, 1);
  int r = 99;
  Segment_In_View(150, 20, 260, 60, r);
  EXPECT_EQ(r, vis::kInside);
  Segment_In_View(250, 20, 260, 60, r);
  EXPECT_EQ(r, vis::kOutside);
}

TEST_F(ViewWindow, ScreenTestOfAModelBlock) {
  // A model block has a third pair for z, again with the maximum first.
  const double inside[6] = {50, 10, 60, 20, 5, -5};
  const double across[6] = {500, 10, 60, 20, 5, -5};
  const double empty[6] = {-1e20, 1e20, -1e20, 1e20, -1e20, 1e20};
  int r = 99;
  Extents_On_Screen(inside, r);
  EXPECT_EQ(r, vis::kInside);
  Point_On_Screen(across, r);
  EXPECT_EQ(r, vis::kPartly);
  Point_On_Screen(empty, r);
  EXPECT_EQ(r, vis::kPartly);
}

TEST_F(ViewWindow, NoAreaIsCovered) {
  // With no area set, covered is 1 and the general clip window reaches as far as the world window.
  EXPECT_EQ(View_Window_State.covered, 1);
  EXPECT_DOUBLE_EQ(View_Window_State.worldXMax, 200.0);
  EXPECT_DOUBLE_EQ(Clip_Windows_Common.general.xMax, 200.0);
}

TEST_F(ViewWindow, WorldWindowFollowsScaleAndOrigin) {
  View_Transform.xScale = 2.0;
  View_Transform.yScale = 4.0;
  View_Transform.xOrigin = -10.0;
  View_Window_State.deviceXMin = 4;
  Current_Viewport_Rect.originX = 2;  // clip x min 2
  // Clip limits are device limits less the viewport origin; world limits are clip limits divided
  // by the scale plus the world origin. So x min is 4 - 2 = 2, then 2 / 2 - 10 = -9. The x max is
  // 200 - 2 = 198, then 198 / 2 - 10 = 89, and the y max is 100 / 4 = 25.
  Compute_View_Window();
  EXPECT_DOUBLE_EQ(View_Window_State.clipXMin, 2.0);
  EXPECT_DOUBLE_EQ(View_Window_State.worldXMin, -9.0);
  EXPECT_DOUBLE_EQ(View_Window_State.worldXMax, 89.0);
  EXPECT_DOUBLE_EQ(View_Window_State.worldYMax, 25.0);
}

TEST_F(ViewWindow, RectangleAreaNarrowsTheClipWindow) {
  View_Window_State.areaKind = ak::kRectangle;
  const double area[4] = {150, 20, 80, 10};
  for (int i = 0; i < 4; ++i) View_Window_State.areaRect[i] = area[i];
  Compute_View_Window();
  EXPECT_EQ(View_Window_State.areaKind, ak::kCoveredRectangle);
  EXPECT_EQ(View_Window_State.covered, 1);  // the area lies inside the window
  // The clip window gets a margin of 0.01 around the area, so 20 becomes 19.99 and 150 becomes
  // 150.01. The window for lines keeps the exact limits 20 and 80.
  EXPECT_NEAR(View_Window_State.clipXMin, 19.99, 1e-9);
  EXPECT_NEAR(View_Window_State.clipXMax, 150.01, 1e-9);
  EXPECT_NEAR(View_Window_State.clipYMax, 80.01, 1e-9);
  EXPECT_DOUBLE_EQ(Clip_Windows_Common.lines.xMin, 20.0);
  EXPECT_DOUBLE_EQ(Clip_Windows_Common.lines.yMax, 80.0);
  // An area larger than the window: the window is not inside it.
  const double big[4] = {500, -100, 300, -50};
  // The area kind was changed by the first computation, and the second still takes up the new
  // limits. The tighter limit wins: 200 from the window against 500 from the area, then 0.01 of
  // margin.
  for (int i = 0; i < 4; ++i) View_Window_State.areaRect[i] = big[i];
  Compute_View_Window();
  EXPECT_EQ(View_Window_State.covered, 0);
  EXPECT_NEAR(View_Window_State.clipXMax, 200.01, 1e-9);
}

struct CircleCase {
  const char* name;
  double cx, cy, r;
  int covered, areaVisible;
};

class CircleArea : public ViewWindow, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleArea, CoveredAndVisibleFlags) {
  const CircleCase& c = GetParam();
  View_Window_State.areaKind = ak::kCircle;
  View_Window_State.circleCentre[0] = c.cx;
  View_Window_State.circleCentre[1] = c.cy;
  View_Window_State.circleRadius = c.r;
  // The squared radius is a field of its own, so it has to be set together with the radius.
  View_Window_State.circleRadius2 = c.r * c.r;
  Compute_View_Window();
  EXPECT_EQ(View_Window_State.covered, c.covered);
  EXPECT_EQ(View_Window_State.areaVisible, c.areaVisible);
  EXPECT_EQ(View_Window_State.circleCentre[0], c.cx);  // stored centre unchanged
}

// covered is 1 in two opposite cases: the circle's box misses the window (x 480 to 520 against
// 200), or the window lies wholly in the circle (its corners are about 112 from the centre, the
// radius is 400). areaVisible is 1 only for the circle that fits in the window, 80 to 120 by 30 to
// 70.
INSTANTIATE_TEST_SUITE_P(Circles, CircleArea,
                         ::testing::Values(CircleCase{"inside_window", 100, 50, 20, 0, 1},
                                           CircleCase{"box_outside_window", 500, 50, 20, 1, 0},
                                           CircleCase{"window_inside_circle", 100, 50, 400, 1, 0},
                                           CircleCase{"across_the_edge", 200, 50, 30, 0, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ViewWindow, CircleAreaAnswersInsideOnlyWithinTheCircle) {
  View_Window_State.areaKind = ak::kCircle;
  View_Window_State.circleCentre[0] = 100;
  View_Window_State.circleCentre[1] = 50;
  View_Window_State.circleRadius = 20;
  View_Window_State.circleRadius2 = 400;
  Compute_View_Window();
  int r = 99;
  Segment_In_View(95, 45, 105, 55, r);
  EXPECT_EQ(r, vis::kInside);
  // The end (130, 55) is about 30 from the centre, more than the radius of 20.
  Segment_In_View(95, 45, 130, 55, r);  // in the window, out of the circle
  EXPECT_EQ(r, vis::kPartly);
  // The circle's own box, 80 to 120 by 30 to 70, holds this one, but each corner is 19 off on both
  // axes and so about 27 from the centre.
  const double corner[4] = {119, 81, 69, 31};  // box inside, corners outside
  Extents_In_View(corner, r);
  EXPECT_EQ(r, vis::kPartly);
}

TEST_F(ViewWindow, PointInViewportAndNoClipTest) {
  EXPECT_EQ(Point_In_Viewport(200, 100), 1);
  EXPECT_EQ(Point_In_Viewport(200.6, 50), 0);
  EXPECT_EQ(Point_In_Viewport(-0.4, 0), 1);
  // The answer is 1 when both ends are inside, or when both lie beyond the same edge, as -5 and
  // -50 do: there is nothing to cut. The segment that only touches the corner (200, 100) also
  // gives 1, while the one reaching x 199 gives 0.
  const struct {
    double x1, y1, x2, y2;
    int noClip;
  } cases[] = {{10, 10, 190, 90, 1}, {10, 10, 210, 90, 0},    {-5, 10, -50, 90, 1},
               {-5, 10, 5, 90, 0},   {250, 120, 200, 100, 1}, {250, 50, 199, 50, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Segment_Needs_No_Clip(c.x1, c.y1, c.x2, c.y2), c.noClip) << c.x1 << " " << c.x2;
  // With this target even x -500 counts as in the viewport, yet a segment well inside no longer
  // answers 1.
  Viewport_Output_State.drawingTarget = 2;
  EXPECT_EQ(Point_In_Viewport(-500, 0), 1);
  EXPECT_EQ(Segment_Needs_No_Clip(10, 10, 20, 20), 0);
}

TEST_F(ViewWindow, AreaDefinitionSetsTheDeviceWindowInsideTheViewport) {
  Current_Viewport_Rect = {200, 100, 100, 50, 1, 1};
  // The device window keeps 2 units from each side: 2 to 198 and 2 to 98. Taking off the viewport
  // origin of 1 gives the clip limits 1 and 197 below.
  Define_Area(0);
  EXPECT_EQ(View_Window_State.deviceXMin, 2);
  EXPECT_EQ(View_Window_State.deviceYMin, 2);
  EXPECT_EQ(View_Window_State.deviceXMax, 198);
  EXPECT_EQ(View_Window_State.deviceYMax, 98);
  Compute_View_Window();
  EXPECT_DOUBLE_EQ(View_Window_State.clipXMin, 1.0);
  EXPECT_DOUBLE_EQ(View_Window_State.clipXMax, 197.0);
}

TEST_F(ViewWindow, NothingChangesWhileAReferenceSymbolExpands) {
  Reference_Symbol_State.level = 1;
  View_Window_State.deviceXMax = 120;
  // At level 1 the call keeps the old limits, so the new device limit of 120 takes effect only
  // with the second call.
  Compute_View_Window();
  EXPECT_DOUBLE_EQ(View_Window_State.worldXMax, 200.0);
  Reference_Symbol_State.level = 0;
  Compute_View_Window();
  EXPECT_DOUBLE_EQ(View_Window_State.worldXMax, 120.0);
}

}  // namespace
