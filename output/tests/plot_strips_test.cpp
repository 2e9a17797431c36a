// Strip plots and the plot device's reset: the band of each strip, the
// origin moved on by a strip, and what lies outside the band moved over.
#include <gtest/gtest.h>

#include <algorithm>

#include "database/plot_device_reset.h"
#include "geometry/drawing_scale.h"
#include "output/plotter.h"
#include "output/plotter_state.h"
#include "output/tests/plot_capture.h"

namespace {
using plottest::names;
using plottest::Pen_Point;
using plottest::penPath;
using plottest::PlotCapture;

// Runs Plot_Strip and Reset_Plot_Device on the shared Plotter_State and checks the fields they
// leave there, along with the captured output where a command or a stroke matters. The strip tests
// start from three strips, each 100 wide, so the band and origin of a strip can be worked out by
// hand. A strip has to be chosen before a line is drawn, because the line is judged against the
// band left in the state. The reset tests use no fixture and set the fields they need themselves.
class PlotStrips : public PlotCapture {
 protected:
  // The base set-up runs first, so that nothing it does to the plotter state can overwrite the
  // strip fields.
  void SetUp() override {
    PlotCapture::SetUp();
    Plotter_State.strip_plot = 1;
    Plotter_State.frame_count = 3;
    Plotter_State.strip_width = 100.0;
  }
};

TEST_F(PlotStrips, FirstStripTakesTheLastBandAndMovesTheOriginBack) {
  // Each band reaches a tenth of the width past its strip on both sides: strip 1 covers 200 to 300
  // and takes 190 to 310. Neighbouring bands therefore overlap.
  Plot_Strip(1);
  EXPECT_NEAR(Plotter_State.strip_low, 190.0, 1e-5);  // 2 strips on, less a tenth
  EXPECT_NEAR(Plotter_State.strip_high, 310.0, 1e-5);
  EXPECT_EQ(Plotter_State.origin_steps[0], -8000);  // 2 strips of 4000 steps
  EXPECT_TRUE(sent().empty()) << sent();
}

TEST_F(PlotStrips, LaterStripsMoveTheOriginOnAndSendTheStripText) {
  Plot_Strip(1);
  Plotter_State.strip_text = "  ;FR;  ";
  Plot_Strip(2);
  EXPECT_NEAR(Plotter_State.strip_low, 90.0, 1e-5);
  EXPECT_NEAR(Plotter_State.strip_high, 210.0, 1e-5);
  // Each further strip adds 4000 steps, from -8000 over -4000 to 0, so the last strip is drawn on
  // the unmoved origin.
  EXPECT_EQ(Plotter_State.origin_steps[0], -4000);
  const auto cmds = names(sent());
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), "FR"), cmds.end()) << sent();
  EXPECT_EQ(Plotter_State.abs_next, 1);
  Plot_Strip(3);
  EXPECT_EQ(Plotter_State.origin_steps[0], 0);
}

struct Band_Case {
  double x1, x2;
  bool drawn;
};

class StripBand : public PlotStrips, public ::testing::WithParamInterface<Band_Case> {};

TEST_P(StripBand, LinesWhollyOnOneSideOfTheBandAreMovedOver) {
  const auto c = GetParam();
  Plot_Strip(2);  // band 90 to 210
  // Whatever Plot_Strip sent is dropped, so the path holds the line alone.
  clearSent();
  Plot_Line_Nearest(c.x1, 0, c.x2, 0);
  const auto path = penPath(sent());
  // Only pen-down points count; a line that is moved over may still leave pen-up moves in the
  // path.
  const bool drawn = std::any_of(path.begin(), path.end(), [](auto& p) { return p.down; });
  EXPECT_EQ(drawn, c.drawn) << sent();
}

// The last case has both ends outside the band but on opposite sides; a test that only asked
// whether an end lies inside would lose it.
INSTANTIATE_TEST_SUITE_P(PlotStrips, StripBand,
                         ::testing::Values(Band_Case{0, 50, false},     // below
                                           Band_Case{250, 300, false},  // above
                                           Band_Case{100, 200, true},   // inside
                                           Band_Case{50, 150, true},    // into it
                                           Band_Case{0, 300, true}));   // across it

TEST(PlotDeviceReset, PlotScaleFollowsTheDrawingScale) {
  // The scale and steps give 40 / 50 = 0.8 steps per unit. The other fields get values that differ
  // from the reset ones, so the checks cannot pass on what was there before.
  Drawing_Scale_Common.drawingScale = 50.0;
  Plotter_State.steps_per_mm = 40;
  Plotter_State.pen_width[0] = 1.0;
  Plotter_State.last_logical_pen = 4;
  Plotter_State.line_code = 5;
  Plotter_State.near_valid = 1;
  Plotter_State.origin_steps[0] = 7;
  Plotter_State.last_steps[1] = 9;
  Reset_Plot_Device(0);
  EXPECT_EQ(Plotter_State.mm_per_unit, 50.0);
  EXPECT_DOUBLE_EQ(Plotter_State.steps_per_unit, 0.8);
  EXPECT_EQ(Plotter_State.pen_width[0], 0.25);
  EXPECT_EQ(Plotter_State.last_logical_pen, yv::plot::kNoPen);
  EXPECT_EQ(Plotter_State.line_code, 0);
  EXPECT_EQ(Plotter_State.near_valid, 0);
  EXPECT_EQ(Plotter_State.origin_steps[0], 0);
  EXPECT_EQ(Plotter_State.last_steps[1], 0);
  EXPECT_EQ(Plotter_State.last_point[0], -10000.0);
}

TEST(PlotDeviceReset, NoDrawingScaleKeepsAFinitePlotScaleAndNegativeFlagKeepsAll) {
  // Dividing by a scale of 0 would give an infinite plot scale; 1 is taken instead, so 40 / 1 =
  // 40.
  Drawing_Scale_Common.drawingScale = 0.0;
  Reset_Plot_Device(0);
  EXPECT_EQ(Plotter_State.mm_per_unit, 1.0);
  EXPECT_EQ(Plotter_State.steps_per_unit, 40.0);
  Plotter_State.line_code = 3;
  Reset_Plot_Device(-1);
  EXPECT_EQ(Plotter_State.line_code, 3);
}
}  // namespace
