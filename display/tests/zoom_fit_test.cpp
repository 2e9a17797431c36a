// Fits: an empty and a full drawing, the slack of code -4, the margins in a
// viewport, the limits box and the visible-only extents.
#include <gtest/gtest.h>

#include "display/tests/zoom_fixture.h"
#include "display/view_history.h"
#include "display/view_tables.h"
#include "graphics/device_records.h"
#include "graphics/view_window.h"
#include "links/hot_link_mode.h"

namespace {

using zoomtest::View;
using zoomtest::ZoomTest;

constexpr double kW = zoomtest::kWindowWidth, kH = zoomtest::kWindowHeight;
constexpr double kM = 0.02;  // the margin of the drawing window

// A scale of 3 differs from the starting value of 1, so a reset can't pass for a kept scale. Sub 1
// centres the origin; sub 0 must leave the view where that put it.
TEST_F(ZoomTest, FitOfAnEmptyDrawingCentresTheWorldOriginAndKeepsTheScale) {
  View_Transform.xScale = View_Transform.yScale = 3.0;
  zoom(-1, 1);
  expectAt(0, 0, zoomtest::kCx, zoomtest::kCy, "empty");
  EXPECT_DOUBLE_EQ(View_Transform.xScale, 3.0);
  const View before = view();
  zoom(-1, 0);  // sub 0 on an empty drawing: nothing at all
  EXPECT_DOUBLE_EQ(view().xOrigin, before.xOrigin);
}

// A fit of this line would set the scale to 1.92, so a scale still at 1 shows that the code moves
// the view without fitting.
TEST_F(ZoomTest, CodeMinus9CentresTheWorldOriginOfAFullDrawing) {
  zoomtest::addLine(0, 0, 100, 50);
  zoom(-9, 0);
  expectAt(0, 0, zoomtest::kCx, zoomtest::kCy, "code -9");
  EXPECT_DOUBLE_EQ(View_Transform.xScale, 1.0);
}

// Where a fitted box lands: its left and bottom edges in device pixels and
// the new scale.
struct Fit_Case {
  const char* name;
  int code;
  double x1, y1, x2, y2;  // the drawing: one line
  double left, bottom, scale;
};

TEST_F(ZoomTest, FitsPlaceTheDrawingWithinTheMargins) {
  // In numbers, W = 192 and H = 115.2. The wide line gets the scale 1.92 and is 96 high, so its
  // bottom is 2 + 9.6 = 11.6. The tall one gets 1.152 and is 23.04 wide, leaving a slack of
  // 168.96: its left edge is 88.48 when centred and 12.448 with code -4.
  const double W = kW * (1 - 2 * kM), H = kH * (1 - 2 * kM);
  // Wide: the width fills W, centred in height (the bottom margin is taken
  // at the nearest pixel). Tall: the height fills H, centred in width or
  // placed at 5 % of the slack with code -4.
  const double wideScale = W / 100, tallScale = H / 100;
  const double wideBottom = std::round(kH * kM) + 0.5 * (H - 50 * wideScale);
  const double tallSlack = W - 20 * tallScale;
  const Fit_Case cases[] = {
      {"wide", -1, 0, 0, 100, 50, kW * kM, wideBottom, wideScale},
      {"wide, visible only", -3, 0, 0, 100, 50, kW * kM, wideBottom, wideScale},
      {"tall", -1, 0, 0, 20, 100, kW * kM + 0.5 * tallSlack, std::round(kH * kM), tallScale},
      {"tall, slack at 5 %", -4, 0, 0, 20, 100, kW * kM + 0.05 * tallSlack, std::round(kH * kM),
       tallScale},
      {"offset", -1, -300, 40, -200, 90, kW * kM, wideBottom, wideScale},
  };
  for (const Fit_Case& c : cases) {
    zoomtest::clearZoomDrawing();
    Init_View_State();
    // A fit leaves its extents in this box, so it is cleared before the next case.
    Zoom_Limits_Box = {};
    zoomtest::addLine(c.x1, c.y1, c.x2, c.y2);
    zoom(c.code, 0);
    double left = 0, bottom = 0;
    device(std::min(c.x1, c.x2), std::min(c.y1, c.y2), left, bottom);
    // The position may be off by the rounding to a pixel, about half of one; the scale is not
    // rounded and is held to 1e-9.
    EXPECT_NEAR(left, c.left, 0.51) << c.name;
    EXPECT_NEAR(bottom, c.bottom, 0.51) << c.name;
    EXPECT_NEAR(View_Transform.xScale, c.scale, 1e-9) << c.name;
    // -1 marks extents stored by the fit itself, as opposed to 1 for a box the user set.
    EXPECT_EQ(Zoom_Limits_Box.state, -1) << c.name << ": the fitted extents are kept";
    EXPECT_EQ(Zoom_State.extentsMode, 0) << c.name << ": the extents mode comes back";
  }
}

// The margin is 1.5 text heights over the window height, held between kM and twice kM. Height 2
// gives 3/120 = 0.025, within the range; height 10 would give 0.125 and is cut to 0.04; height 0
// is raised to 0.02.
TEST_F(ZoomTest, FitInAViewportTakesItsVerticalMarginFromTheTextHeight) {
  // A tall drawing: its bottom lands on the vertical margin, between m and 2m.
  const struct {
    int charHeight;
    double margin;
  } cases[] = {{0, kM}, {2, 1.5 * 2 / kH}, {10, 2 * kM}};
  for (const auto& c : cases) {
    zoomtest::clearZoomDrawing();
    Init_View_State();
    Zoom_Limits_Box = {};
    zoomtest::addLine(0, 0, 10, 100);
    // Window 12 counts as a viewport. The number is changed just for the zoom and then returns to
    // 1, the drawing window.
    Viewport_Output_State.currentWindow = 12;
    Device_State.charHeight = c.charHeight;
    zoom(-1, 0);
    Viewport_Output_State.currentWindow = 1;
    double left = 0, bottom = 0, top = 0;
    device(0, 0, left, bottom);
    device(0, 100, left, top);
    EXPECT_NEAR(bottom, std::round(kH * c.margin), 1e-6) << c.charHeight;
    EXPECT_NEAR(top - bottom, kH * (1 - 2 * c.margin), 1e-6) << c.charHeight;
  }
}

// The limits are 400 wide and 100 high, so the width decides: 192 / 400 = 0.48. Fitting the line
// instead would give 11.52.
TEST_F(ZoomTest, AUserLimitsBoxIsFittedInsteadOfTheDrawing) {
  zoomtest::addLine(0, 0, 10, 10);
  Zoom_Limits_Box.box[0] = 200, Zoom_Limits_Box.box[1] = -200;  // x pair, either order
  Zoom_Limits_Box.box[2] = -50, Zoom_Limits_Box.box[3] = 50;
  Zoom_Limits_Box.state = 1;
  zoom(-1, 0);
  double left = 0, bottom = 0;
  device(-200, 0, left, bottom);
  EXPECT_NEAR(left, kW * kM, 0.51);
  EXPECT_NEAR(View_Transform.xScale, kW * (1 - 2 * kM) / 400, 1e-9);
  EXPECT_TRUE(yv::lastUserBoxValid());
  // The last user box keeps the pairs as they were entered, while Zoom_Limits_In_View returns them
  // larger first: index 3 was set to 50 and comes back as -50.
  EXPECT_DOUBLE_EQ(Zoom_State.lastUserBox[0], 200);
  EXPECT_DOUBLE_EQ(Zoom_State.lastUserBox[1], -200);
  int status = 9;
  double box[6] = {};
  Zoom_Limits_In_View(box, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(box[0], 200);
  EXPECT_DOUBLE_EQ(box[3], -50);
}

TEST_F(ZoomTest, ZoomToBoxFitsTheBoxWithoutAMarginAndRestoresTheLimits) {
  zoomtest::addLine(0, 0, 10, 10);
  Zoom_State.noMargin = 1;
  // At 50 x 30 the box has the window's proportions, so a scale of 4 fills both 200 and 120
  // pixels.
  const double box[6] = {0, 50, 0, 30, 0, 0};
  Zoom_To_Box(box, 7, -3);
  Zoom_State.noMargin = 0;
  double left = 0, bottom = 0, right = 0, top = 0;
  device(0, 0, left, bottom);
  device(50, 30, right, top);
  EXPECT_NEAR(left, 0, 1e-6);
  EXPECT_NEAR(right, kW, 1e-6) << "no margin: the width fills the window";
  EXPECT_EQ(Zoom_Limits_Box.state, 0) << "the limits box comes back";
  EXPECT_EQ(yv::lastZoomBox().zoomWord, 7);
  EXPECT_DOUBLE_EQ(yv::lastZoomBox().box[1], 50);
}

// 1 takes the copy and 0 puts it back. The box is cleared before each return, so what is found
// afterwards can only come from the copy.
TEST_F(ZoomTest, KeptLimitsComeBackOnceOnly) {
  Zoom_Limits_Box.state = 1;
  Zoom_Limits_Box.box[0] = 5;
  Keep_Zoom_Limits(1);
  Zoom_Limits_Box = {};
  Keep_Zoom_Limits(0);
  EXPECT_EQ(Zoom_Limits_Box.state, 1);
  EXPECT_DOUBLE_EQ(Zoom_Limits_Box.box[0], 5);
  Zoom_Limits_Box = {};
  Keep_Zoom_Limits(0);
  EXPECT_EQ(Zoom_Limits_Box.state, 0) << "the copy was used up";
}

TEST_F(ZoomTest, AFitIsRecordedInTheViewHistory) {
  zoomtest::addLine(0, 0, 100, 50);
  const View before = view();
  zoom(-1, 0);
  int status = 9;
  // The previous entry must be the view from before the fit, so the fit has to record the old view
  // as well as set the new one.
  Recall_View_History(yv::view_history::kPrevious, status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(View_Transform.xScale, before.xScale);
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, before.xOrigin);
}

// The same call is made with the guard set and then cleared, which shows that the guard alone held
// the first one back.
TEST_F(ZoomTest, NothingZoomsWhileARedrawRuns) {
  zoomtest::addLine(0, 0, 100, 50);
  Redraw_Link_State.redrawGuard = 1;
  zoom(-1, 0);
  Redraw_Link_State.redrawGuard = 0;
  EXPECT_DOUBLE_EQ(View_Transform.xScale, 1.0);
  zoom(-1, 0);
  EXPECT_NE(View_Transform.xScale, 1.0) << "after the redraw the fit runs";
}

}  // namespace
