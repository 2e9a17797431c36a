// Programs that name a PDF to print into, set the grid and the fill kind,
// set a 3D view, ask to close the program down and name a colour table.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "database/journal.h"
#include "database/records.h"
#include "display/hatch_state.h"
#include "files/colour_tables.h"
#include "geometry/view_records.h"
#include "graphics/grid_state.h"
#include "gui/application_dialogs.h"
#include "gui/message_boxes.h"
#include "display/view_commands.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "gui/command_path.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "output/print_job_state.h"
#include "base/settings.h"

namespace yv::test {
namespace {

// Globals are cells 0-19; the stack starts above them.
constexpr int kEmpty = 19;

std::string fresh() {
  static int n = 0;
  return "P" + std::to_string(++n);
}

std::string withGlobals(const std::string& body) { return "reserve 20\n" + body + "end\n"; }

bool have(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

struct Grid_Case {
  const char* what;
  const char* spacings;  // three pushr lines
  int i1, i2, i3;
  double dx, dy, dz;
  int low, high;
};

class GridOpcode : public KirnDrawingRun, public ::testing::WithParamInterface<Grid_Case> {};

// 581: the origin from the three reals at a, the spacings raised to 0.1 and
// the counts to 1, the counts joined into the grid count word.
TEST_P(GridOpcode, SetsSpacingsOriginAndCounts) {
  const Grid_Case& c = GetParam();
  const std::string body =
      "leag 3\npushr 1.5\nstr\nleag 4\npushr -2.0\nstr\nleag 5\npushr 4.0\n"
      "str\nleag 3\n" +
      std::string(c.spacings) + "push " + std::to_string(c.i1) + "\npush " + std::to_string(c.i2) +
      "\npush " + std::to_string(c.i3) + "\nop 581 0\n";
  ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
  EXPECT_NEAR(Grid_State.spacing[0], c.dx, 1e-6) << c.what;
  EXPECT_NEAR(Grid_State.spacing[1], c.dy, 1e-6) << c.what;
  EXPECT_NEAR(Grid_State.spacing[2], c.dz, 1e-6) << c.what;
  EXPECT_DOUBLE_EQ(Grid_State.origin[0], 1.5) << c.what;
  EXPECT_DOUBLE_EQ(Grid_State.origin[1], -2.0) << c.what;
  EXPECT_DOUBLE_EQ(Grid_State.origin[2], 4.0) << c.what;
  const int word = Drawing_Counts.w[yv::counts::kGridWord];
  EXPECT_EQ(word & 0xFFFF, c.low) << c.what;
  EXPECT_EQ(static_cast<unsigned>(word) >> 16, static_cast<unsigned>(c.high)) << c.what;
  EXPECT_EQ(Kirn_Machine.sp, kEmpty) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridOpcode,
    ::testing::Values(Grid_Case{"small spacing and count raised",
                                "pushr 0.05\npushr 2.0\npushr 3.0\n", 0, 5, 7, 0.1, 2, 3, 1,
                                7 * 400 + 5},
                      Grid_Case{"all as given", "pushr 0.5\npushr 0.25\npushr 10.0\n", 3, 1, 2, 0.5,
                                0.25, 10, 3, 2 * 400 + 1},
                      Grid_Case{"negative counts", "pushr -1.0\npushr 0.1\npushr 0.0\n", -4, -1, 0,
                                0.1, 0.1, 0.1, 1, 401}));

// 582: 1 switches the grid on, every other value off.
TEST_F(KirnDrawingRun, GridModeIsOnOnlyForOne) {
  struct Case {
    int v, mode;
  } cases[] = {{1, 1}, {0, -1}, {7, -1}, {1, 1}, {-1, -1}};
  for (const Case& c : cases) {
    ASSERT_EQ(run(withGlobals("push " + std::to_string(c.v) + "\nop 582 0\n"), fresh()), 1);
    EXPECT_EQ(Get_Grid_Mode(), c.mode) << c.v;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty) << c.v;
  }
}

// 583: the percentage stays; the kind becomes the current and default one.
TEST_F(KirnDrawingRun, PercentagesGiveTheirFillKinds) {
  struct Case {
    int percent, kind;
  } cases[] = {{100, 1}, {89, 1}, {88, 2}, {76, 2}, {75, 3}, {51, 4}, {26, 6},
               {10, 9},  {4, 11}, {2, 12}, {1, 13}, {0, 14}, {-5, 0}};
  for (const Case& c : cases) {
    ASSERT_EQ(run(withGlobals("push " + std::to_string(c.percent) + "\nop 583 0\n"), fresh()), 1);
    EXPECT_EQ(Hatch_State_Common.currentFillKind, c.kind) << c.percent;
    EXPECT_EQ(Hatch_State_Common.fillKind, c.kind) << c.percent;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << c.percent;
    EXPECT_EQ(cellInt(kEmpty + 1), c.percent);
  }
}

// 584: eye, target and up of viewport 1 in push order.
TEST_F(KirnDrawingRun, ViewportOneTakesTheEyeTargetAndUp) {
  ASSERT_EQ(run(withGlobals("pushr 100.0\npushr -50.0\npushr 80.0\npushr 1.0\npushr 2.0\n"
                            "pushr 3.0\npushr 0.0\npushr 0.0\npushr 1.0\npush 0\nop 584 0\n"),
                fresh()),
            1)
      << allShown();
  const double want[9] = {100, -50, 80, 1, 2, 3, 0, 0, 1};
  for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(View3D_State.View3D_Eye_Table[k][0], want[k]) << k;
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 586: the exit question comes first; who stays keeps the program, and the
// run goes on past the opcode.
class CloseDown : public KirnDrawingRun {
 protected:
  void SetUp() override {
    KirnDrawingRun::SetUp();
    makePoint(10, 10);
    Journal.journalSwitch = 1;
    Ini_Write_Blocked = 0;
    clearDialogBoxAnswers();
  }
  static std::string program() { return withGlobals("op 586 0\nleag 0\npush 5\nsti\n"); }
};

TEST_F(CloseDown, StayingOrCancellingKeepsTheProgramRunning) {
  for (int button : {app_dialogs::kStayId, kDlgCancelId}) {
    answerDialogBox(button);
    ASSERT_EQ(run(program(), fresh()), 1) << allShown();
    EXPECT_EQ(dialogBoxesShown(), 1) << "the exit question was asked";
    EXPECT_EQ(cellInt(0), 5) << "the run went on after " << button;
    clearDialogBoxAnswers();
  }
}

TEST_F(CloseDown, LeavingEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        answerDialogBox(app_dialogs::kLeaveId);
        run(program(), fresh());
        std::_Exit(3);  // not reached: the close-down ends the process
      },
      ::testing::ExitedWithCode(0), "");
}

// 588: the text names the colour table that is loaded.
TEST_F(KirnDrawingRun, ColourTableNameIsTheString) {
  ASSERT_EQ(run(".string T \"PRT_COLR.CLF\"\n" + withGlobals("push T\nop 588 0\n"), fresh()), 1);
  EXPECT_EQ(Colour_Table_State.name, "PRT_COLR.CLF");
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "the string stays";
}

// 580: print to PDF into a file the program names.
TEST_F(KirnDrawingRun, APdfFileThatCanBeOpenedIsReady) {
  if (!have("gs")) GTEST_SKIP() << "Ghostscript is needed";
  const std::string ok = (folder / "out.pdf").string();
  const std::string missing = (folder / "no such folder" / "out.pdf").string();
  struct Case {
    std::string path;
    int status;
  } cases[] = {{ok, 0}, {missing, 1}};
  for (const Case& c : cases) {
    Print_Job_State = Print_Job_State_Record{};
    ASSERT_EQ(run(".string N \"" + c.path + "\"\n" + withGlobals("push N\nop 580 0\n"), fresh()),
              1);
    EXPECT_EQ(cellInt(kEmpty + 1), c.status) << c.path;
    EXPECT_EQ(Print_Job_State.printToPdf, c.status == 0 ? 1 : 0) << c.path;
  }
  EXPECT_TRUE(std::filesystem::exists(ok)) << "the file is made ready";
  Print_Job_State = Print_Job_State_Record{};
}

// 589: the menu's zoom with option 3 set to 1: the window of two clicks.
class MenuZoom : public KirnInputTest {};

TEST_F(MenuZoom, TheZoomGroupZoomsToTheClickedWindow) {
  makeLine(makePoint(10, 10), makePoint(150, 120));
  viewCommandLog().clear();
  clicks({clickStep(20, 20), clickStep(60, 50)});
  ASSERT_EQ(run(withGlobals("op 589 0\n"), fresh()), 1) << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(viewCommandLog(), std::vector<std::string>{"zoom 1 0"});
  int option = 0, variant = 0;
  yvTakeMenuOption(option, variant);
  EXPECT_EQ(option, kNoMenuOption) << "the zoom took its option";
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 584 zooms to the extents once the view is set up.
TEST_F(KirnDrawingRun, ANewViewZoomsToTheExtents) {
  makeLine(makePoint(10, 10), makePoint(50, 40));
  viewCommandLog().clear();
  ASSERT_EQ(run(withGlobals("pushr 100.0\npushr -50.0\npushr 80.0\npushr 1.0\npushr 2.0\n"
                            "pushr 3.0\npushr 0.0\npushr 0.0\npushr 1.0\npush 1\nop 584 0\n"),
                fresh()),
            1);
  EXPECT_EQ(viewCommandLog(), std::vector<std::string>{"zoom -1 0"});
}

}  // namespace
}  // namespace yv::test
