// The coordinate readout: whole-number and real formats, the relative lines
// by pick mode, the narrow-viewport cut-off, the clear value and the point
// written back snapped to the grid.
#include "console/locator_point.h"
#include "console/output_areas.h"
#include "graphics/cursor_readout.h"
#include "graphics/grid_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/tests/pointing_scene.h"
#include "shell/workstation.h"

namespace devicetest {
namespace {

// Gives each test a plain view, display word 0 and a real-number format. The format takes effect
// only when a test sets the display word to 1; with 0 the readout shows whole numbers.
class Readout : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    plainPointingView(kWidth, kHeight);
    Workstation.displayWord = 0;
    Workstation.coordinateFormat = "(3F12.2)";
  }
  void TearDown() override {
    yv::resetWorkstation();
    DeviceTest::TearDown();
  }
  // The absolute text is made of 12-character columns counted from 0: field(0) is x and field(1)
  // is y.
  static std::string field(int k) {
    return Cursor_Readout_State.absolute.substr(static_cast<std::size_t>(12 * k), 12);
  }
};

// 1234.5 gives 1235 and -0.5 gives -1. 1.005 prints as 1.00 because the nearest double lies just
// below it, and 12345.6 needs seven characters, so a width of six is filled with asterisks.
TEST_F(Readout, FormatsWriteWholeNumbersHalvesAwayFromZeroOrReals) {
  const struct {
    const char* format;
    double v[3];
    const char* text;
  } cases[] = {{"(3I12)", {1234.5, -0.5, 0}, "        1235          -1           0"},
               {"(3F12.2)", {1.005, -2.25, 3}, "        1.00       -2.25        3.00"},
               {"(2F6.1)", {12345.6, 1}, "******   1.0"}};
  // The digit after the parenthesis is the number of values to write, so "(3I12)" passes 3.
  for (const auto& c : cases)
    EXPECT_EQ(yv::readout::formatValues(c.format, c.v, c.format[1] - '0'), c.text) << c.format;
}

TEST_F(Readout, TheAbsoluteFieldsAndTheRelativeLinesByPickMode) {
  Last_Point_Common.x = 10.0;
  Last_Point_Common.y = 10.0;
  Last_Point_Common.z = 0.0;
  const struct {
    int pick;
    int counts;
  } cases[] = {{0, 0}, {1, 2}, {-2, 2}, {3, 0}};
  for (const auto& c : cases) {
    Set_Pick_Mode(c.pick);
    double x = 13.0, y = 14.0, z = 0.0;
    Show_Cursor_Coordinates(x, y, z);
    EXPECT_EQ(field(0), "          13");
    EXPECT_EQ(Cursor_Readout_State.count1, c.counts) << c.pick;
    EXPECT_EQ(Cursor_Readout_State.count2, c.counts) << c.pick;
    if (c.counts == 0) continue;
    EXPECT_EQ(Cursor_Readout_State.line2.substr(0, 24), "           3           4");
    EXPECT_EQ(Cursor_Readout_State.line1.substr(0, 24), "           5          53")
        << "distance 5 at 53 degrees";
  }
  Workstation.displayWord = 1;
  double x = 13.0, y = 14.0, z = 0.0;
  Show_Cursor_Coordinates(x, y, z);
  EXPECT_EQ(field(1), "       14.00");
  EXPECT_EQ(Cursor_Readout_State.lastNonBlank, Cursor_Readout_State.absolute);
}

// 14 goes down to 10 and 16 up to 20, so the point moves to the nearest grid position and is not
// merely cut off.
TEST_F(Readout, TheGridSnapsThePointAndTheClearValueBlanksWithoutTouchingIt) {
  Grid_State.mode = 1;
  double x = 14.0, y = 16.0, z = 0.0;
  Show_Cursor_Coordinates(x, y, z);
  EXPECT_EQ(x, 10.0);
  EXPECT_EQ(y, 20.0);
  const std::string before = Cursor_Readout_State.absolute;
  // The grid is still on here, so this also shows that the clear value in x is recognised and not
  // snapped.
  x = -1e18;
  Show_Cursor_Coordinates(x, y, z);
  EXPECT_EQ(x, -1e18);
  EXPECT_EQ(Cursor_Readout_State.absolute, std::string(36, ' '));
  EXPECT_EQ(Cursor_Readout_State.lastNonBlank, before) << "the last shown position is kept";
  // The fixture's TearDown resets the workstation but does not itself set the grid mode, so the
  // test turns the grid off.
  Grid_State.mode = -1;
}

TEST_F(Readout, ANarrowViewportShowsNothingAndTheDrawingAreaItsLines) {
  fourViewports();
  set_viewport_layout(7);  // viewports 13 to 15 are 40 pixels wide
  Select_Output_Area(13);
  // Text that is not blank, so a copy into lastAbsolute would stand out against the blanks
  // expected below.
  Cursor_Readout_State.absolute.assign(36, 'x');
  Set_Pick_Mode(1);
  double x = 13.0, y = 14.0, z = 0.0;
  Show_Cursor_Coordinates(x, y, z);
  EXPECT_EQ(Cursor_Readout_State.lastAbsolute, std::string(36, ' '))
      << "no copy is made: nothing was shown";
  EXPECT_EQ(pixelsWhere(isLit, 0, 0, 39, 119), 0);
  Viewport_Layout.count = 1;  // with one view again, area 1 is the drawing area
  Select_Output_Area(1);
  Show_Cursor_Coordinates(x, y, z);
  EXPECT_NE(Cursor_Readout_State.lastAbsolute, std::string(36, ' '));
  EXPECT_GT(pixelsWhere(isLit), 0) << "the relative lines are drawn";
}

}  // namespace
}  // namespace devicetest
