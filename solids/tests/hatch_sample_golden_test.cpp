// The hatch samples of the pattern panel against reference pictures: cells
// of every pattern kind (single, double and triple line groups at each
// pattern angle) drawn as the panel draws them, a cell too small to hold
// one repeat of its pattern, and the whole panel of 40 cells as the
// Select Hatching Pattern command shows it.
#include <gtest/gtest.h>

#include <string>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "console/messages.h"
#include "console/output_areas.h"
#include "display/hatch_state.h"
#include "display/plane_points.h"
#include "display/tests/kept_lines.h"
#include "display/tests/memory_display.h"
#include "graphics/attribute_samples.h"
#include "graphics/device_output.h"
#include "graphics/device_records.h"
#include "graphics/pen_state.h"
#include "graphics/tests/panel_clicks.h"
#include "graphics/tests/window_reference.h"
#include "solids/surface_attributes.h"

namespace {

namespace S = yv::samples;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

constexpr int kWidth = 420, kHeight = 130;

class HatchSamples : public ::testing::Test {
 protected:
  void SetUp() override { yv::test::startMemoryDisplay(kWidth, kHeight); }
  void TearDown() override {
    if (Device_State.initialised != 0) closeg();
  }
  // Pattern p in a cell of the panel's kind, as the panel draws its cells.
  static void cell(int pattern, int x, int y, int w, int h) {
    Select_Output_Area(S::kPanelArea);
    Draw_Attribute_Sample(S::kFirstHatch + 1, pattern - 1, x, y, w, h, 0);
    Select_Output_Area(1);
  }
};

TEST_F(HatchSamples, CellsOfEveryPatternKindShowTheirLines) {
  // The eight angles of the single lines, then one pattern of each of the
  // other groups (wide, close, double and triple spacings), then one
  // crossed code, and two small cells that hold less than one repeat.
  const int patterns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 26, 35, 40};
  int x = 2;
  for (int i = 0; i < 8; ++i, x += 52) cell(patterns[i], x, 2, 50, 50);
  x = 2;
  for (int i = 8; i < 13; ++i, x += 52) cell(patterns[i], x, 56, 50, 50);
  cell(40, x, 56, 6, 6);  // less than one cycle of the triple lines
  cell(1, x + 10, 56, 1, 1);
  flushg();
  EXPECT_EQ(yv::test::memoryWindowDifference(reference("hatch_sample_cells.png")), "");
}

TEST_F(HatchSamples, TheSampleKeepsTheStateItBorrows) {
  Hatch_State_Common.hatchCode = 12;
  Hatch_State_Common.angleWord = 300;
  Pen_State.colourCode = 3;
  Pen_State.lineStyleCode = 4;
  const int lastRow = yv::plane_points::kRows;
  Plane_Points_Common.xyz[3 * static_cast<std::size_t>(lastRow)] = 17.5;
  cell(35, 10, 10, 50, 50);
  EXPECT_EQ(Hatch_State_Common.hatchCode, 12);
  EXPECT_EQ(Hatch_State_Common.angleWord, 300);
  EXPECT_EQ(Pen_State.colourCode, 3);
  EXPECT_EQ(Pen_State.lineStyleCode, 4);
  EXPECT_EQ(Plane_Points_Common.xyz[3 * static_cast<std::size_t>(lastRow)], 17.5);
}

TEST_F(HatchSamples, NoPatternAndNoRoomDrawNothing) {
  for (int pattern : {0, -1, 41, 1000}) cell(pattern, 10, 10, 50, 50);
  cell(3, 10, 10, 0, 50);
  cell(3, 10, 10, 50, -2);
  flushg();
  const std::vector<unsigned> pixels = yv::test::windowPixels(kWidth, kHeight);
  int lit = 0;
  for (unsigned p : pixels) lit += p != pixels.front() ? 1 : 0;
  EXPECT_EQ(lit, 0);
}

// The whole panel, as the command shows it to the user.
TEST(HatchPatternPanel, ShowsTheFortyPatternsInEightColumns) {
  ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  const yv::test::Panel_Clicks clicks(640, 480);
  ASSERT_TRUE(clicks.open());
  static std::string difference;
  static int columns = 0, rows = 0;
  static std::string title;
  static pl::Window window = pl::kNoWindow;
  difference = "no panel shown";
  window = clicks.window();
  yv::test::setPanelWaitHook([](const Screen_Panel& p) {
    yv::test::setPanelWaitHook(nullptr);
    columns = p.columns;
    rows = p.rows;
    title = p.title;
    difference = yv::test::windowDifference(window, reference("hatch_pattern_panel.png"));
    pl::setFocus(window);
    pl::test::keyDown(pl::key::escape);
    pl::test::keyUp(pl::key::escape);
  });
  Hatch_State_Common.currentHatchCode = 6;
  Hatch_Pattern_Command(yv::surface_attributes::kPatternOnly);
  EXPECT_EQ(difference, "");
  EXPECT_EQ(columns, 8);
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(title, yv::messageUsed(1626));
  EXPECT_EQ(Hatch_State_Common.currentHatchCode, 6) << "Escape keeps the pattern";
  yv::resetMessageCatalogue();
}

}  // namespace
