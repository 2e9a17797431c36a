// Every viewport is cleared and framed and shows the dotted axes icon at the
// model origin: red x, green y and blue z, the longest projected axis 15
// pixels long; an axis that projects shorter than four arrow sizes is left
// out, and local axes add a solid second icon.
#include "attributes/session_flags.h"
#include "console/output_areas.h"
#include "geometry/local_axes.h"
#include "graphics/axes_icon.h"
#include "graphics/cursor_readout.h"
#include "graphics/tests/pointing_scene.h"
#include "graphics/tests/view_helpers.h"

namespace devicetest {
namespace {

class AxesIcon : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    plainPointingView(kWidth, kHeight);
    pointingtest::plainView();
  }
  void TearDown() override {
    pointingtest::plainView();
    yv::resetLocalAxes();
    DeviceTest::TearDown();
  }
  static void scribble() {
    set_pen_rgb(1, 999999);
    set_device_pen_colour(1);
    draw_line_dev(100, 100, 180, 100);
  }
  static bool scribbleThere() { return at(140, kHeight - 1 - 100) != kBlack; }
  static void icon(int mode) {
    Draw_Axes_Icon(mode);
    flush_polyline();
  }
  // The icon's neighbourhood around world (0, 0): device (10, 10).
  static int near(bool (*colour)(unsigned)) { return pixelsWhere(colour, 0, 80, 40, 119); }
};

TEST_F(AxesIcon, APlainViewClearsAndShowsDottedXAndYButNoZ) {
  scribble();
  icon(1);
  EXPECT_FALSE(scribbleThere()) << "the viewport is cleared";
  EXPECT_GT(near(isRed), 4);
  EXPECT_GT(near(isGreen), 4);
  EXPECT_EQ(pixelsWhere(isBlue), 0) << "z points at the eye";
  // Dotted: the x arrow's long edges (about 2 x 10 pixels) are not all lit.
  EXPECT_LT(near(isRed), 30);
  // The x arrow reaches about 15 pixels to the right of the origin.
  EXPECT_GT(pixelsWhere(isRed, 22, kHeight - 14, 26, kHeight - 7), 0);
  EXPECT_EQ(pixelsWhere(isRed, 27, 0, kWidth - 1, kHeight - 1), 0);
  EXPECT_EQ(Cursor_Readout_State.lastNonBlank, std::string(36, ' '));
}

TEST_F(AxesIcon, OptionZeroStillClearsModeZeroDrawsNoIconAndModeNinetyNineDoesNotClear) {
  const struct {
    int option, mode;
    bool cleared, drawn;
  } cases[] = {
      {0, 1, true, false}, {1, 0, true, false}, {1, 99, false, true}, {1, -1, true, false}};
  for (const auto& c : cases) {
    clear_viewport(1);
    Session_Flags.axesIcon = c.option;
    scribble();
    icon(c.mode);
    EXPECT_EQ(!scribbleThere(), c.cleared) << c.option << " " << c.mode;
    EXPECT_EQ(near(isRed) > 0, c.drawn) << c.option << " " << c.mode;
  }
}

TEST_F(AxesIcon, ThreeDViewsShowTheAxesThatAreLongEnough) {
  const struct {
    double eye[3], up[3];
    bool x, y, z;
  } cases[] = {{{100, 100, 100}, {0, 0, 1}, true, true, true},  // isometric
               {{0, -100, 0}, {0, 0, 1}, true, false, true},    // front
               {{100, 0, 0}, {0, 0, 1}, false, true, true}};    // side
  for (const auto& c : cases) {
    pointingtest::lookFrom(c.eye, c.up);
    icon(1);
    const auto& e = c.eye;
    EXPECT_EQ(pixelsWhere(isRed) > 0, c.x) << e[0] << "," << e[1] << "," << e[2];
    EXPECT_EQ(pixelsWhere(isGreen) > 0, c.y) << e[0] << "," << e[1] << "," << e[2];
    EXPECT_EQ(pixelsWhere(isBlue) > 0, c.z) << e[0] << "," << e[1] << "," << e[2];
  }
}

TEST_F(AxesIcon, LocalAxesAddASolidIconOnTheirOrigin) {
  ASSERT_EQ(Set_Local_Axes(60.0, 40.0, 0.0, 0.0, 0.0, 0.0, nullptr, yv::kAxesFromAngles), 0);
  Save_Local_Axes(1);
  ASSERT_NE(Local_Axes_On(), 0);
  icon(1);
  // The world icon at device (10, 10), the local one at (70, 50), solid: its
  // x arrow's edges are lit end to end.
  const int localRed = pixelsWhere(isRed, 60, kHeight - 70, 100, kHeight - 30);
  EXPECT_GT(near(isRed), 0);
  EXPECT_GT(localRed, near(isRed));
}

TEST_F(AxesIcon, FourViewportsAreEachClearedFramedAndMarked) {
  fourViewports();
  scribble();
  icon(1);
  EXPECT_FALSE(scribbleThere());
  // Each quarter (100 x 60) has its icon at its own device (10, 10).
  const int quarters[4][2] = {{0, 0}, {100, 0}, {0, 60}, {100, 60}};
  for (const auto& q : quarters) {
    EXPECT_GT(pixelsWhere(isRed, q[0], q[1], q[0] + 99, q[1] + 59), 0) << q[0] << "," << q[1];
    EXPECT_GT(pixelsWhere(isLit, q[0], q[1] + 30, q[0], q[1] + 30), 0) << "framed";
  }
  Viewport_Layout.onFlags[2] = 0;
  Select_Output_Area(11);  // the whole window's clip, so that all of it is cleared
  clear_viewport(11);
  icon(99);
  EXPECT_EQ(pixelsWhere(isRed, 100, 0, 199, 59), 0) << "a viewport that is off gets no icon";
  EXPECT_GT(pixelsWhere(isRed, 0, 0, 99, 59), 0);
}

}  // namespace
}  // namespace devicetest
