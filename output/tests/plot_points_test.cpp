// Points of the plot in steps: relative moves, the absolute point every
// 300 moves and after a pen that may have moved, the software rotation and
// the view's own rotation.
#include <gtest/gtest.h>

#include <string>

#include "console/pen_settings.h"
#include "graphics/view_mode.h"
#include "graphics/world_coordinates.h"
#include "output/tests/plot_channel_fixture.h"

namespace {

using plottest::sent;

class PlotPoints : public plottest::PlotChannel {
 protected:
  void SetUp() override {
    PlotChannel::SetUp();
    View_Transform.xOrigin = View_Transform.yOrigin = 0.0;
    View_Transform.xScale = View_Transform.yScale = 1.0;
    yv::setViewRotation(0.0, 0.0, 1.0, yv::view_mode::kPlain);
    Plotter_State.steps_per_unit = 1.0;
    Plotter_State.last_steps[0] = Plotter_State.last_steps[1] = 0;
  }
  static int point(double x, double y, int mode) {
    Plot_Send_Point(x, y, mode);
    return mode;
  }
};

TEST_F(PlotPoints, TheThreeHundredthMoveIsAbsolute) {
  Plot_Pen_Up_Down(0);
  for (int i = 1; i < 300; ++i) point(i, 0, 1);
  EXPECT_EQ(sent().substr(0, 10), ";PD1,0,1,0");
  sent().clear();
  point(300, 0, 1);
  EXPECT_EQ(sent(), ";PA300,0;PR");
  point(301, 2, 1);
  EXPECT_EQ(sent(), ";PA300,0;PR1,2");
  const auto lines = fileLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), "PA300,0;PR1,2");
  EXPECT_EQ(lines[lines.size() - 2].back(), ';');
  for (const auto& line : lines) EXPECT_LE(line.size(), 80u);
}

TEST_F(PlotPoints, AnUnchangedPositionSendsNothing) {
  Plotter_State.last_steps[0] = 5;
  Plotter_State.last_steps[1] = 7;
  EXPECT_EQ(point(5.2, 6.9, 1), 0);
  EXPECT_EQ(point(5.2, 6.9, -1), 0);
  EXPECT_EQ(sent(), "");
  // An arc centre is sent even where the pen stands.
  EXPECT_EQ(point(5.0, 7.0, 0), 1);
  EXPECT_EQ(sent(), ",0,0");
}

}  // namespace
