// Programs read the drawing unit and the view window and set the drawing
// scale: what the opcodes leave in the program's variables, the drawing's
// own records afterwards, and the stack after each.
#include <algorithm>
#include <string>

#include "console/drawing_settings.h"
#include "display/tests/memory_display.h"
#include "geometry/drawing_scale.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/tests/kirn_drawing_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

class UnitViewPrograms : public KirnDrawingRun {
 protected:
  void SetUp() override {
    KirnDrawingRun::SetUp();
    startMemoryDisplay(160, 100);
  }
  void TearDown() override {
    if (Device_State.initialised != 0) closeg();
    int unit = 1, kind = 0, sub = 0;
    Kirn_Drawing_Unit(unit, kind, sub);
    double scale = 1.0;
    Kirn_Set_Scale(scale);
    KirnDrawingRun::TearDown();
  }
};

// 154: the unit the drawing has, whatever the variable held.
TEST_F(UnitViewPrograms, TheUnitOpcodeReadsTheDrawingsUnit) {
  for (int unit : {3, 1, 5}) {
    int set = unit, kind = 2, sub = 4;
    Kirn_Drawing_Unit(set, kind, sub);
    ASSERT_EQ(run("reserve 10\nleag 0\npush 99\nsti\nleag 0\nop 154 0\nend\n"), 1) << allShown();
    EXPECT_EQ(cellInt(0), unit);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_EQ(currentUnit(), unit) << "reading changes nothing";
  }
}

// 209: the drawing's unit becomes the one given; all three popped.
TEST_F(UnitViewPrograms, TheUnitSettingOpcodeSetsTheDrawingsUnit) {
  for (int unit : {3, 5}) {
    const std::string u = std::to_string(unit);
    ASSERT_EQ(run("reserve 10\npush " + u + "\npush 2\npush 4\nop 209 0\nend\n", "UNIT" + u), 1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_EQ(currentUnit(), unit);
  }
}

// 155: the rectangle set is shown whole, centred, filling the window in
// one direction with the fit's small margin, at the window's aspect ratio.
TEST_F(UnitViewPrograms, TheWindowOpcodeReadsWhatWasSetUpToTheAspectRatio) {
  struct Case {
    double x1, y1, x2, y2;
  } cases[] = {{0, 0, 100, 50}, {-20, 10, 20, 200}, {300, -40, 340, -30}};
  for (const Case& c : cases) {
    const std::string at = std::to_string(c.x1) + "," + std::to_string(c.y1);
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    int set = 1;
    View_Window_Rect(x1, y1, x2, y2, set);
    ASSERT_EQ(run("reserve 10\nleag 0\nleag 2\nop 155 0\nend\n"), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty) << at;
    const double rx1 = cellReal(0), ry1 = cellReal(1), rx2 = cellReal(2), ry2 = cellReal(3);
    const double w = c.x2 - c.x1, h = c.y2 - c.y1, tol = 0.01 * std::max(w, h);
    EXPECT_LE(rx1, c.x1 + tol) << at;
    EXPECT_LE(ry1, c.y1 + tol) << at;
    EXPECT_GE(rx2, c.x2 - tol) << at;
    EXPECT_GE(ry2, c.y2 - tol) << at;
    EXPECT_NEAR((rx1 + rx2) / 2, (c.x1 + c.x2) / 2, tol) << at;
    EXPECT_NEAR((ry1 + ry2) / 2, (c.y1 + c.y2) / 2, tol) << at;
    EXPECT_TRUE(rx2 - rx1 < 1.1 * w || ry2 - ry1 < 1.1 * h) << at << ": a margin, not more";
    EXPECT_NEAR((rx2 - rx1) / (ry2 - ry1), 160.0 / 100.0, 0.05) << at;
  }
}

// 210: the rectangle between the corners is displayed, whatever their z:
// read back whole, with no more than the fit's margin.
TEST_F(UnitViewPrograms, TheWindowSettingOpcodeShowsTheRectangle) {
  ASSERT_EQ(run("reserve 10\npushr 10\npushr 20\npushr 99\npushr 110\npushr 70\npushr -99\n"
                "op 210 0\nend\n"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int read = 0;
  View_Window_Rect(x1, y1, x2, y2, read);
  EXPECT_LE(x1, 10.0 + 1.0);
  EXPECT_LE(y1, 20.0 + 1.0);
  EXPECT_GE(x2, 110.0 - 1.0);
  EXPECT_GE(y2, 70.0 - 1.0);
  EXPECT_TRUE(x2 - x1 < 110.0 || y2 - y1 < 55.0) << "a margin, not more";
}

// 179: the scale goes into the drawing's scale record (a tiny one is taken
// as 1) and the picture is redrawn; nothing is left on the stack.
TEST_F(UnitViewPrograms, TheScaleOpcodeSetsTheDrawingScale) {
  struct Case {
    const char* given;
    double scale;
    const char* name;  // a program of its own: a loaded one stays in its slot
  } cases[] = {{"50", 50.0, "FIFTY"}, {"0.25", 0.25, "QUARTER"}, {"0.0000000001", 1.0, "TINY"}};
  for (const Case& c : cases) {
    ASSERT_EQ(run(std::string("reserve 10\npushr ") + c.given + "\nop 179 0\nend\n", c.name), 1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty) << c.given;
    EXPECT_DOUBLE_EQ(Drawing_Scale_Common.drawingScale, c.scale) << c.given;
  }
}

}  // namespace
}  // namespace yv::test
