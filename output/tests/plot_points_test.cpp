// Points of the plot in steps: relative moves, the absolute point every
// 300 moves and after a pen that may have moved, the software rotation and
// the view's own rotation.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/pen_settings.h"
#include "graphics/view_mode.h"
#include "graphics/world_coordinates.h"
#include "output/tests/plot_channel_fixture.h"

namespace {

using plottest::sent;

// The view is set to origin 0, scale 1 and no rotation, with one step a unit, so coordinates in
// these tests read directly as plotter steps.
class PlotPoints : public plottest::PlotChannel {
 protected:
  void SetUp() override {
    PlotChannel::SetUp();
    View_Transform.xOrigin = View_Transform.yOrigin = 0.0;
    View_Transform.xScale = View_Transform.yScale = 1.0;
    // The arguments are the angle in degrees, its sine and its cosine, which must agree with each
    // other.
    yv::setViewRotation(0.0, 0.0, 1.0, yv::view_mode::kPlain);
    Plotter_State.steps_per_unit = 1.0;
    // A known last position lets the first point go out as a relative step; with kNoSteps here it
    // would be absolute.
    Plotter_State.last_steps[0] = Plotter_State.last_steps[1] = 0;
  }
  // Plot_Send_Point changes mode: it comes back as 1 when a point was sent and 0 when the position
  // was unchanged. Going in, 1 draws, -1 moves with the pen up and 0 gives an arc centre.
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
  // The PR after the absolute point puts the plotter back into relative mode, so (301, 2) is sent
  // as the step 1,2 from (300, 0).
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
  // The comparison is made after rounding to whole steps: 5.2 and 6.9 become 5 and 7, the position
  // already held.
  EXPECT_EQ(point(5.2, 6.9, 1), 0);
  EXPECT_EQ(point(5.2, 6.9, -1), 0);
  EXPECT_EQ(sent(), "");
  // An arc centre is sent even where the pen stands.
  EXPECT_EQ(point(5.0, 7.0, 0), 1);
  EXPECT_EQ(sent(), ",0,0");
}

struct PointCase {
  const char* name;
  std::function<void()> prepare;
  double x, y;
  int mode;
  const char* expected;
};

TEST_F(PlotPoints, AbsoluteRelativeAndRotatedPoints) {
  Plotter_State_Record& s = Plotter_State;
  const PointCase cases[] = {
      {"relative draw", [] {}, 12, -3, 1, ",12,-3"},
      {"move lifts the pen", [] {}, 12, -3, -1, ";PU12,-3"},
      {"after the sheet mode", [] { Set_Plot_Sheet_Mode(1); }, 12, 5, 1, ";PA12,5;PR"},
      {"no absolute points in the compact dialects",
       [&s] {
         // The sheet mode asks for an absolute point, but no_abs takes precedence and the step
         // stays relative.
         s.no_abs = 1;
         Set_Plot_Sheet_Mode(1);
       },
       12, 5, 1, ",12,5"},
      {"origin offsets added",
       [&s] {
         s.origin_steps[0] = 100;
         s.origin_steps[1] = -50;
       },
       12, 5, 1, ",112,-45"},
      {"first point ever is absolute",
       [&s] { s.last_steps[0] = s.last_steps[1] = yv::plot::kNoSteps; }, 12, 5, 1, ";PA12,5;PR"},
      {"polygon mode at the absolute point",
       [&s] {
         // PM0 comes after the absolute point and before PR, so the polygon starts at that point.
         s.polygon_wanted = 1;
         Set_Plot_Sheet_Mode(1);
       },
       12, 5, 1, ";PA12,5;PM0;PR"},
      {"arc command: absolute without wrappers",
       [&s] {
         // The point continues the argument list of CI, which a PA or PR in between would break
         // off.
         s.in_arc_command = 1;
         Set_Plot_Sheet_Mode(1);
         Plot_Send_Text(";CI");
       },
       12, 5, -2, ";CI,12,5"},
      {"an arc centre is relative",
       [&s] {
         // The centre is a step from the last position even though an absolute point was asked
         // for: 12 - 2 = 10 and 5 - 1 = 4.
         s.last_steps[0] = 2;
         s.last_steps[1] = 1;
         Set_Plot_Sheet_Mode(1);
         Plot_Send_Text(";AA");
       },
       12, 5, 0, ";AA,10,4"},
      {"letter code absolute",
       [] {
         plottest::useDialect(2);
         Plot_Send_Text("X");
         Set_Plot_Sheet_Mode(1);
       },
       12, 5, 1, "X A 12 5 R "},
      {"letter code relative",
       [] {
         plottest::useDialect(2);
         Plot_Send_Text("X");
       },
       12, 5, 1, "X 12 5"},
      {"software rotation, relative", [] { Plot_Set_Rotation(1); }, 12, 5, 1, ",-5,12"},
      {"software rotation, absolute with its offsets",
       [&s] {
         // The quarter turn maps (x, y) to (-y, x), giving (-500, 1000). The offsets are 400 and
         // 800 steps, applied crosswise: -500 + 800 = 300 and 1000 - 400 = 600.
         Plot_Set_Rotation(1);
         s.rotate_offset[0] = 10;  // mm, at 40 steps a mm
         s.rotate_offset[1] = 20;
         Set_Plot_Sheet_Mode(1);
       },
       1000, 500, 1, ";PA300,600;PR"},
      {"a point far off the paper is clamped, not wrapped", [&s] { s.last_steps[0] = -2000000000; },
       3e9, 0, 1, ",2147483647,0"},
  };
  for (const PointCase& c : cases) {
    // A fresh record keeps a rotation, offset or flag of one case out of the next.
    s = Plotter_State_Record{};
    s.squeeze = 1;
    s.steps_per_unit = 1.0;
    s.last_steps[0] = s.last_steps[1] = 0;
    // Clearing has to come before prepare, because the text some cases send there is part of what
    // they expect.
    sent().clear();
    c.prepare();
    int mode = c.mode;
    Plot_Send_Point(c.x, c.y, mode);
    EXPECT_EQ(sent(), c.expected) << c.name;
    EXPECT_EQ(mode, 1) << c.name;
    EXPECT_EQ(s.abs_next, 0) << c.name;
  }
}

// The plotter is sent what the screen shows: a turned view turns the plot
// about the view's pivot.
TEST_F(PlotPoints, StepsFollowTheViewOriginAndRotation) {
  View_Transform.xOrigin = 5.0;
  View_Transform.xScale = View_Transform.yScale = 2.0;
  int ix = 0, iy = 0;
  // The last argument is the steps per unit: (15 - 5) x 2 = 20, and 2.26 x 2 = 4.52 rounds to 5.
  Plot_To_Steps(15.0, 2.26, ix, iy, 2.0);
  EXPECT_EQ(ix, 20);
  EXPECT_EQ(iy, 5);
  View_Transform.xOrigin = 0.0;
  Drawing_Area_Geometry.pivotX = 100;
  Drawing_Area_Geometry.pivotY = 50;
  // The pivot is divided by the view scale of 2, giving (50, 25). Turning the offset (10, 0) by 90
  // degrees makes it (0, 10), hence (50, 35).
  yv::setViewRotation(90.0, 1.0, 0.0, yv::view_mode::kRotated);
  // Pivot in steps (50, 25); (60, 25) lies 10 steps right of it.
  Plot_To_Steps(60.0, 25.0, ix, iy, 1.0);
  EXPECT_EQ(ix, 50);
  EXPECT_EQ(iy, 35);
}

}  // namespace
