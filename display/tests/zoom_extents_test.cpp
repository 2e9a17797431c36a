// The drawing's extents for a fit: points, the stored extents of entities,
// a defined area, and the visible entities only; the limits editor.
#include <gtest/gtest.h>

#include "database/extents.h"
#include "database/layers.h"
#include "display/tests/zoom_fixture.h"
#include "graphics/view_window.h"
#include "gui/dlg_table.h"
#include "shell/ini_access.h"

namespace zoomtest {
int addCircleWithExtents(double cx, double cy, double r, const double* extents, int layer);
}

namespace {

using zoomtest::ZoomTest;

struct Box {
  double v[6];
};

Box extents(void (*of)(double*)) {
  Box b;
  Reset_Extents_3D(b.v);
  of(b.v);
  return b;
}

class ZoomExtents : public ZoomTest {
 protected:
  void SetUp() override {
    ZoomTest::SetUp();
    yv::resetLayerTable();
    zoomtest::addLine(0, 0, 10, 10);
    const double stored[6] = {70, 30, 80, 20, 0, 0};
    zoomtest::addCircleWithExtents(50, 50, 10, stored, 2);
  }
};

TEST_F(ZoomExtents, PointsAndStoredExtentsMakeTheBox) {
  const Box all = extents(Drawing_View_Extents);
  EXPECT_DOUBLE_EQ(all.v[0], 70);
  EXPECT_DOUBLE_EQ(all.v[1], 0);
  EXPECT_DOUBLE_EQ(all.v[2], 80);
  EXPECT_DOUBLE_EQ(all.v[3], 0);
}

TEST_F(ZoomExtents, VisibleOnlyLeavesOutEntitiesOnLayersThatAreOff) {
  Layer_Table.state[2] = 0;
  const Box visible = extents(Visible_View_Extents);
  // The circle's own points still count; its stored extents do not.
  EXPECT_DOUBLE_EQ(visible.v[0], 60);
  EXPECT_DOUBLE_EQ(visible.v[2], 50);
  EXPECT_DOUBLE_EQ(extents(Drawing_View_Extents).v[0], 70) << "all entities: the circle counts";
  Zoom_State.extentsMode = 1;
  EXPECT_DOUBLE_EQ(extents(Drawing_View_Extents).v[0], 60) << "extents mode 1: visible only";
}

TEST_F(ZoomExtents, ADefinedAreaIsTheBox) {
  View_Window_State.areaKind = yv::area_kind::kRectangle;
  const double rect[4] = {5, -5, 3, -3};
  std::copy(rect, rect + 4, View_Window_State.areaRect);
  Box b = extents(Drawing_View_Extents);
  EXPECT_DOUBLE_EQ(b.v[0], 5);
  EXPECT_DOUBLE_EQ(b.v[3], -3);
  EXPECT_DOUBLE_EQ(b.v[4], 0);
  View_Window_State.areaKind = yv::area_kind::kCircle;
  View_Window_State.circleCentre[0] = 1, View_Window_State.circleCentre[1] = 2;
  View_Window_State.circleRadius = 4;
  b = extents(Drawing_View_Extents);
  EXPECT_DOUBLE_EQ(b.v[0], 5);
  EXPECT_DOUBLE_EQ(b.v[1], -3);
  EXPECT_DOUBLE_EQ(b.v[2], 6);
  View_Window_State.areaKind = yv::area_kind::kNone;
}

TEST_F(ZoomExtents, TheLimitsEditorStoresOrderedPairs) {
  // The dialog's OK with the values as shown: the default box ordered.
  for (int i = 0; i < 6; ++i) Zoom_Limits_Box.box[i] = i % 2 == 0 ? 9.0 * (i + 1) : -1.0 * i;
  yv::test::clickInDialog(kDlgOkId);
  int state = 0;
  Edit_Zoom_Limits(state);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(Zoom_Limits_Box.state, 1);
  EXPECT_LT(Zoom_Limits_Box.box[0], Zoom_Limits_Box.box[1]);
  EXPECT_DOUBLE_EQ(Zoom_Limits_Box.box[0], -1);
  EXPECT_DOUBLE_EQ(Zoom_Limits_Box.box[1], 9);
  // "No limits" (the ninth item), and a cancel that changes nothing.
  yv::test::clickInDialog(9);
  Edit_Zoom_Limits(state);
  EXPECT_EQ(state, 0);
  EXPECT_EQ(Zoom_Limits_Box.state, 0);
  Zoom_Limits_Box.state = 5;
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Edit_Zoom_Limits(state);
  EXPECT_EQ(Zoom_Limits_Box.state, 5);
}

TEST_F(ZoomExtents, ACornerPickedInTheLimitsEditorFillsItsSideOfEachPair) {
  // The corner is typed: Space in the drawing window asks for its
  // coordinates at the prompt.
  pl::setFocus(window);
  pl::test::typeText(" ");
  drain();
  yv::test::clickInDialog(8);  // corner 2
  yv::test::answerInDialog("40,30,2");
  yv::test::clickInDialog(kDlgOkId);
  int state = 0;
  Edit_Zoom_Limits(state);
  EXPECT_EQ(state, 1);
  EXPECT_DOUBLE_EQ(Zoom_Limits_Box.box[1], 40);
  EXPECT_DOUBLE_EQ(Zoom_Limits_Box.box[3], 30);
  EXPECT_DOUBLE_EQ(Zoom_Limits_Box.box[5], 2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(ZoomExtents, TheZoomDialogSetsTheFactorTheExtentsModeAndTheLimits) {
  // The dialog's first button fits to the limits box that is on.
  Zoom_Limits_Box = {{-50, 50, -30, 30, 0, 0}, 1};
  yv::test::clickInDialog(1);
  int code = 0, sub = 0;
  Zoom_Command(code, sub);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Zoom_State.extentsMode, Zoom_State.dialogExtents) << "the dialog's field holds";
  double factor = 0;
  Get_Misc_Real("InlineZoomFactor", factor, 0.0);
  EXPECT_NEAR(factor, Misc_Options.InlineZoomFactor, 1e-5) << "the factor is written";
  EXPECT_NEAR(View_Transform.xScale, 0.96 * zoomtest::kWindowWidth / 100, 1e-9)
      << "the fit of the limits box ran";
}

}  // namespace
