// Zooms and pans given with the pointer: boxes, factor zooms at a point, the
// exact scale, the two ways of a pan, the zoom limit and the zoom choice.
#include <gtest/gtest.h>

#include "console/drawing_settings.h"
#include "geometry/drawing_scale.h"
#include "display/tests/zoom_fixture.h"
#include "graphics/view_window.h"
#include "gui/command_path.h"
#include "links/command_start.h"
#include "shell/ini_access.h"

namespace {

using zoomtest::View;
using zoomtest::ZoomTest;

using zoomtest::kCx;
using zoomtest::kCy;
using ZoomPoints = zoomtest::ZoomDrawingTest;

struct Box_Case {
  const char* name;
  int choice;                       // menu preset: 2 box to box, 3 in, 4 out
  std::vector<double> corners;      // world x, y of each click
  double scale;                     // the new scale
  double fromX, fromY, toDx, toDy;  // this world point lands at that device point
};

TEST_F(ZoomPoints, BoxZoomsFillTheSecondBoxWithTheFirst) {
  // One pixel per unit; world (0, 0) at device (10, 10).
  const Box_Case cases[] = {
      {"zoom in", 3, {20, 20, 60, 40}, 5.0, 40, 30, kCx, kCy},
      {"zoom out", 4, {20, 20, 60, 40}, 1.0 / 6, 90, 50, 50, 40},
      {"box to box", 2, {0, 0, 20, 10, 50, 50, 90, 70}, 2.0, 10, 5, 80, 70},
  };
  for (const Box_Case& c : cases) {
    Init_View_State();
    for (std::size_t i = 0; i < c.corners.size(); i += 2) clickAt(c.corners[i], c.corners[i + 1]);
    yvSetMenuOption(c.choice, 1);
    zoom(1, 0);
    EXPECT_NEAR(View_Transform.xScale, c.scale, 1e-9) << c.name;
    expectAt(c.fromX, c.fromY, c.toDx, c.toDy, c.name);
  }
}

TEST_F(ZoomPoints, ACancelledBoxLeavesTheView) {
  for (int clicks : {0, 1}) {
    Init_View_State();
    const View before = view();
    if (clicks == 1) clickAt(20, 20);
    cancelPoint();
    yvSetMenuOption(3, 1);
    zoom(1, 0);
    EXPECT_DOUBLE_EQ(view().xScale, before.xScale) << clicks;
    EXPECT_DOUBLE_EQ(view().xOrigin, before.xOrigin) << clicks;
  }
}

TEST_F(ZoomPoints, FactorZoomAtAPointRepeatsUntilCancelled) {
  // Twice sqrt 2 at the same point doubles the scale and centres the point;
  // the second button zooms out instead.
  const struct {
    const char* name;
    int choice, button;
    double scale;
  } cases[] = {
      {"in", 6, kLeft, 2.0},
      {"out", 7, kLeft, 0.5},
      {"in, second button", 6, kMiddle, 0.5},
  };
  for (const auto& c : cases) {
    Init_View_State();
    clickAt(40, 20, c.button);
    clickClient(static_cast<int>(kCx), kHeight - 1 - static_cast<int>(kCy), c.button);
    cancelPoint();
    yvSetMenuOption(c.choice, 1);
    zoom(1, 0);
    EXPECT_NEAR(View_Transform.xScale, c.scale, 1e-9) << c.name;
    expectAt(40, 20, kCx, kCy, c.name);
  }
}

TEST_F(ZoomPoints, ExactScaleCentresThePointAtTheTypedScale) {
  clickAt(40, 20);
  yv::test::answerInDialog("2");
  yvSetMenuOption(5, 1);
  zoom(1, 0);
  EXPECT_DOUBLE_EQ(yv::drawingScale(), 2.0) << "the typed scale is the drawing's";
  EXPECT_NEAR(View_Transform.xScale, 1.0 / (yv::pixelSize() * 2.0), 1e-9);
  expectAt(40, 20, kCx, kCy, "exact scale");
  // A refused scale leaves the view as it is.
  const View before = view();
  clickAt(10, 10);
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the scale's question
  yvSetMenuOption(5, 1);
  zoom(1, 0);
  EXPECT_DOUBLE_EQ(view().xScale, before.xScale);
  EXPECT_DOUBLE_EQ(view().xOrigin, before.xOrigin);
}

TEST_F(ZoomPoints, PanMovesThePickedPointEitherWay) {
  // Two points: the first moves to where the second was. One point
  // ("Pan2Pts" 0): it moves to the centre, or with the second button the
  // centre moves to it.
  const struct {
    const char* name;
    int twoPoints, button;
    double x, y, dx, dy;  // world point (x, y) ends at device (dx, dy)
  } cases[] = {
      {"two points", 1, kLeft, 20, 20, 70, 50},
      {"to the centre", 0, kLeft, 20, 20, kCx, kCy},
      {"centre to the point", 0, kMiddle, kCx - 10, kCy - 10, 30, 30},
  };
  for (const auto& c : cases) {
    Init_View_State();
    Put_Misc_Int("Pan2Pts", c.twoPoints);
    clickAt(20, 20, c.button);
    if (c.twoPoints != 0) clickAt(60, 40);
    cancelPoint();
    zoom(4, 0);
    EXPECT_DOUBLE_EQ(View_Transform.xScale, 1.0) << c.name;
    expectAt(c.x, c.y, c.dx, c.dy, c.name);
  }
}

TEST_F(ZoomPoints, TheZoomLimitDependsOnTheBaseScale) {
  const struct {
    double base, scale;
    int beyond;
  } cases[] = {
      {1.0, 1e7, 0},       {1.0, 1.0001e7, 1}, {10.0, 1e6, 0},
      {10.0, 1.0001e6, 1}, {0.5, 1e7, 0},      {0.5, 1.0001e7, 1},
  };
  for (const auto& c : cases) {
    yv::clearTextWindowLines();
    Drawing_Scale_Common.baseScale = c.base;
    EXPECT_EQ(Check_Zoom_Limit(c.scale), c.beyond) << c.base << " " << c.scale;
    EXPECT_EQ(timesShown(yv::zoom::kLimitMessage), c.beyond) << c.base << " " << c.scale;
  }
}

TEST_F(ZoomPoints, AZoomBeyondTheLimitLeavesTheView) {
  View_Transform.xScale = View_Transform.yScale = 1e6;
  const View before = view();
  Compute_View_Window();
  clickClient(10, 100);  // a box of two pixels
  clickClient(12, 102);
  yvSetMenuOption(3, 1);
  zoom(1, 0);
  EXPECT_DOUBLE_EQ(view().xScale, before.xScale);
  EXPECT_GE(timesShown(yv::zoom::kLimitMessage), 1);
}

TEST_F(ZoomPoints, WithoutAPresetTheZoomChoiceIsShown) {
  // The list in the commands that ask by list, else the dialog: either way
  // the choice made (1, fit) is what runs, and no choice runs nothing.
  const struct { int code, command; } cases[] = {{0, 1}, {1, 3}, {3, 0}, {6, 0}, {1, 7}};
  for (const auto& c : cases) {
    for (bool chosen : {true, false}) {
      Init_View_State();
      Zoom_Limits_Box = {};
      int command = c.command;
      Begin_Command(command);
      // The list takes an item, the dialog a press of its first button;
      // no choice is Escape in either.
      const bool list = c.command == 1 || c.command == 3;
      if (chosen && list) yv::test::chooseInDialog(1);
      if (chosen && !list) yv::test::clickInDialog(1);
      if (!chosen) yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
      zoom(c.code, 0);
      EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.code << " " << c.command;
      EXPECT_EQ(View_Transform.xScale != 1.0, chosen) << c.code << " " << c.command;
    }
  }
}

TEST_F(ZoomPoints, MenuPresetsEightAndNineAreSwapped) {
  // The menu's Set Zoom Parameters (8) asks for the choice; Revert to Last
  // View (9) does not.
  yv::test::clickInDialog(1);  // the dialog's first button
  yvSetMenuOption(8, 1);
  zoom(1, 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_NE(View_Transform.xScale, 1.0) << "the fit chosen ran";
  yv::test::clickInDialog(1);
  yvSetMenuOption(9, 1);
  zoom(1, 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 1) << "the revert asks nothing";
  yv::test::clearDialogScript();
}

TEST_F(ZoomPoints, AZoomFactorOfZeroOffersTheChoiceAgain) {
  Misc_Options.InlineZoomFactor = 0.0;
  yv::test::clickInDialog(1);  // the dialog's first button: fit
  yvSetMenuOption(6, 1);
  zoom(1, 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_NEAR(View_Transform.xScale, 0.96 * zoomtest::kWindowWidth / 100, 1e-9);
}

}  // namespace
