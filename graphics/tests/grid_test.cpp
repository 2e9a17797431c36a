// The grid: spacing kept per axis, snapping to the nearest line (halves away
// from zero) with rotation and origin, the mode switches and their redraws,
// and the dots with a cross on every tenth line.
#include <cmath>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/records.h"
#include "graphics/grid_state.h"
#include "graphics/tests/pointing_scene.h"

namespace devicetest {
namespace {

class Grid : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    plainPointingView(kWidth, kHeight);
    Drawing_Counts.w[yv::counts::kGridWord] = 1 | (401 << 16);  // dots every spacing
  }
};

TEST_F(Grid, ASpacingBelowTheLimitOnAnyAxisKeepsThatAxisStep) {
  // Each axis that is given a step remembers the one before; an axis given
  // less than 1e-20 takes its remembered step back, never zero.
  Set_Grid(5.0, 5.0, 5.0, 0, 0, 0, 0.0, 1.0);
  Set_Grid(20.0, 0.0, 7.0, 0, 0, 0, 0.0, 1.0);
  EXPECT_EQ(Grid_State.spacing[0], 20.0);
  EXPECT_EQ(Grid_State.spacing[1], 10.0) << "a zero y step would make snapping divide by zero";
  EXPECT_EQ(Grid_State.spacing[2], 7.0);
  double x = 13.0, y = 13.0;
  Grid_State.mode = 1;
  Snap_To_Grid(x, y, 0.0, 1);
  EXPECT_EQ(x, 20.0);
  EXPECT_EQ(y, 10.0);
  Set_Grid(0.0, 7.0, 7.0, 0, 0, 0, 0.0, 1.0);
  EXPECT_EQ(Grid_State.spacing[0], 5.0) << "x back to the one before";
}

TEST_F(Grid, ASineAboveOneLeavesOriginAndRotation) {
  Set_Grid(10, 10, 0, 3, 4, 0, 0.6, 0.8);
  EXPECT_EQ(Grid_State.rotated, 1);
  Set_Grid(10, 10, 0, 9, 9, 9, 2.0, 0.0);
  EXPECT_EQ(Grid_State.origin[0], 3.0);
  EXPECT_EQ(Grid_State.sine, 0.6);
}

TEST_F(Grid, SnappingTakesTheNearestLineHalvesAwayFromZero) {
  const struct {
    double x, expected;
    double origin;
  } cases[] = {{14.9, 10, 0}, {15, 20, 0}, {-15, -20, 0}, {-14.9, -10, 0},
               {4.9, 0, 0},   {18, 23, 3}, {-2, -7, 3}};
  Grid_State.mode = 1;
  for (const auto& c : cases) {
    Set_Grid(10, 10, 0, c.origin, c.origin, 0, 0.0, 1.0);
    double x = c.x, y = c.x;
    Snap_To_Grid(x, y, 0.0, 1);
    EXPECT_DOUBLE_EQ(x, c.expected) << c.x << " origin " << c.origin;
    EXPECT_DOUBLE_EQ(y, c.expected) << c.x << " origin " << c.origin;
  }
}

TEST_F(Grid, SnappingFollowsTheRotationAndTheSwitch) {
  const double s = std::sin(M_PI / 6), c = std::cos(M_PI / 6);
  Set_Grid(10, 10, 0, 0, 0, 0, s, c);
  double x = 19.0 * c, y = 19.0 * s;  // 19 along the turned x axis
  Snap_To_Grid(x, y, 0.0, 1);
  EXPECT_DOUBLE_EQ(x, 19.0 * c) << "the grid is off";
  Snap_To_Grid(x, y, 0.0, 2);
  EXPECT_NEAR(x, 20.0 * c, 1e-9) << "force 2 snaps anyway";
  EXPECT_NEAR(y, 20.0 * s, 1e-9);
}

TEST_F(Grid, ModeTwoAddsATypedOffset) {
  ASSERT_TRUE(yv::test::startDialogLayer());  // the offset is asked in a dialog
  Grid_State.mode = 2;
  yv::test::answerInDialog("3,4");
  double x = 21.0, y = 9.0;
  Snap_To_Grid(x, y, 0.0, 0);
  EXPECT_EQ(x, 23.0);
  EXPECT_EQ(y, 14.0);
  x = 21.0, y = 9.0;
  Snap_To_Grid(x, y, 0.0, 1);
  EXPECT_EQ(x, 20.0) << "force 1 asks nothing";
}

TEST_F(Grid, ModeSwitchesRedrawOnlyWhenTheVisibilityChanges) {
  Set_Grid(10, 10, 0, 0, 0, 0, 0.0, 1.0);
  Set_Grid_Mode(1);
  const int shown = pixelsWhere(isLit);
  EXPECT_GT(shown, 100) << "from -1 to 1 the grid is drawn in XOR";
  Set_Grid_Mode(1);
  Set_Grid_Mode(2);
  EXPECT_EQ(pixelsWhere(isLit), shown) << "no visibility change, nothing drawn";
  EXPECT_EQ(Get_Grid_Mode(), 1);
  Set_Grid_Mode(-1);
  EXPECT_EQ(pixelsWhere(isLit), 0) << "the second XOR drawing erases";
  Set_Grid_Mode(9);
  EXPECT_EQ(pixelsWhere(isLit), 0) << "9 switches on without drawing";
  EXPECT_EQ(Grid_State.mode, 1);
  Set_Grid_Mode(99);
  Set_Grid_Mode(-9);
  EXPECT_EQ(Get_Grid_Mode(), -1);
  Set_Grid_Mode(0);
  EXPECT_EQ(Grid_State.mode, 1) << "the remembered mode comes back";
  Set_Grid_Mode(7);
  EXPECT_EQ(Grid_State.mode, 2) << "modes above 2 are 2";
}

TEST_F(Grid, EveryTenthLineGetsACrossAlsoLeftOfTheOrigin) {
  // World 0 at device 10, one pixel per unit, spacing 10.
  Set_Grid(10, 10, 0, 0, 0, 0, 0.0, 1.0);
  Grid_State.mode = 1;
  Draw_Grid(0);
  flush_polyline();
  EXPECT_NE(atDevice(10, 10), kBlack);
  EXPECT_NE(atDevice(10, 11), kBlack) << "a cross at the origin";
  EXPECT_NE(atDevice(110, 9), kBlack) << "and at x = 100";
  EXPECT_NE(atDevice(20, 10), kBlack) << "a plain dot";
  EXPECT_EQ(atDevice(20, 11), kBlack) << "has no arms";
  // Index -10 of a lattice about (110, 50) lies at world x 10.
  clear_viewport(1);
  Set_Grid(10, 10, 0, 110, 50, 0, 0.0, 1.0);
  Draw_Grid(0);
  flush_polyline();
  EXPECT_NE(atDevice(20, 61), kBlack) << "a cross at index -10";
  EXPECT_EQ(atDevice(30, 61), kBlack) << "index -9 is a dot";
  EXPECT_NE(atDevice(30, 60), kBlack);
}

TEST_F(Grid, LinesAreDrawnDottedAndATooDenseGridNotAtAll) {
  Drawing_Counts.w[yv::counts::kGridWord] = 0;  // the line style
  Set_Grid(20, 20, 0, 0, 0, 0, 0.0, 1.0);
  Draw_Grid(0);
  flush_polyline();
  const int lines = pixelsWhere(isLit);
  EXPECT_GT(lines, 100);
  clear_viewport(1);
  Set_Grid(4, 4, 0, 0, 0, 0, 0.0, 1.0);  // a step of 4 + 4 pixels is too dense
  Grid_State.mode = 1;
  // Drawn normally or in exclusive-or (the grid on) it says why nothing
  // shows; taken away it says nothing.
  const struct {
    int drawingMode;
    bool told;
  } cases[] = {{0, true}, {-999, true}, {2, true}, {1, false}};
  for (const auto& c : cases) {
    yv::clearTextWindowLines();
    Draw_Grid(c.drawingMode);
    EXPECT_EQ(pixelsWhere(isLit), 0) << c.drawingMode;
    const auto& lines = yv::textWindowLines();
    const bool told =
        !lines.empty() && lines.back().find(yv::messageUsed(111)) != std::string::npos;
    EXPECT_EQ(told, c.told) << c.drawingMode;
  }
}

}  // namespace
}  // namespace devicetest
