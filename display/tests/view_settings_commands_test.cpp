// The view dispatcher's settings: the grid asked in one dialog and refused
// while it is too narrow unless confirmed, the working-plane height, the
// variables with their name check, and clearing the sub-drawing.
#include <gtest/gtest.h>

#include <string>

#include "attributes/variable_table.h"
#include "base/engine_reset.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "display/grid_settings.h"
#include "display/tests/memory_display.h"
#include "display/view_command.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_records.h"
#include "graphics/grid_state.h"
#include "graphics/device_startup.h"
#include "gui/dlg_table.h"

namespace {

// Commands here ask their questions in dialog windows while they run, so a test queues its answers
// first, calls the command, and then checks the drawing record and the global state.
class ViewSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    yv::macroWord(yv::kMacroScreenInputReady) = 1;       // the drawing window takes typed input
    // A fatal failure in SetUp makes the test framework skip the test body, so no command waits
    // for a dialog that cannot open.
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());  // the questions are dialog windows
    yv::test::startMemoryDisplay(160, 100);
    Clear_Drawing(yv::clear::kFull);
    yv::test::clearDialogScript();
    Prompt_Line_State.lineMode = 1;  // messages to the text window, no wait
  }
  void TearDown() override {
    closeg();
    yv::test::stopDialogToolkit();
  }
  // Index 0 is the x spacing and index 1 the y spacing, which lie next to each other in the
  // record.
  static double gridReal(int i) { return Drawing_Counts.real(yv::counts::kRealGridX + i); }
  static void setGrid(double sx, double sy, int word) {
    Drawing_Counts.setReal(yv::counts::kRealGridX, sx);
    Drawing_Counts.setReal(yv::counts::kRealGridX + 1, sy);
    Drawing_Counts.w[yv::counts::kGridWord] = word;
  }
  // Packs the three counts and the dots flag as the record keeps them: x in the low 16 bits, 400 *
  // z + y above, and a negative sign for no dots. For 4, 4, 1 with dots this is 404 * 65536 + 4 =
  // 26476548. The y count has to stay below 400 and x below 65536, or the fields run into each
  // other.
  static int word(int x, int y, int z, bool dots) {
    const int w = x | ((400 * z + y) << 16);
    return dots ? w : -w;
  }
};

// The dialog is answered with its OK on the values it shows, so the
// record's own values come back.
struct Grid_Case {
  const char* what;
  double spacing;       // x and y spacing in the record
  int count;            // x and y counts
  const char* confirm;  // answer to the narrow-grid question, "" none asked
  double factor;
  // False means that both the spacing and the switched-off grid must stay as they were.
  bool stored;
};

// WithParamInterface adds just the parameter, because ViewSettings already derives from
// ::testing::Test; TestWithParam would bring that base in a second time.
class GridSettings : public ViewSettings, public ::testing::WithParamInterface<Grid_Case> {};

TEST_P(GridSettings, TheGridIsStoredTimesTheFactorWhenWideEnoughOrConfirmed) {
  const Grid_Case& c = GetParam();
  Drawing_Scale_Common.displaySize = 1.0;
  setGrid(c.spacing, c.spacing, word(c.count, c.count, 1, true));
  // A negative mode is a grid that is off; storing the grid has to turn it to 1, and a refusal has
  // to leave it at -1.
  Grid_State.mode = -1;
  yv::test::clickInDialog(kDlgOkId);  // the dialog
  const std::string confirm = c.confirm;
  if (confirm == "yes") yv::test::clickInDialog(yv::prompt_form::kOk);
  // A "no" leads back to the grid dialog, so it needs a second step: the cancel that ends the
  // command without storing.
  if (confirm == "no") {
    yv::test::clickInDialog(yv::prompt_form::kNo);
    yv::test::clickInDialog(kDlgCancelId);  // the dialog shown again
  }
  Grid_Settings(c.factor, 1);
  // No steps left over proves that the narrow-grid question came up in the cases that queue an
  // answer for it.
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.what;
  if (c.stored) {
    EXPECT_DOUBLE_EQ(gridReal(0), c.spacing * c.factor) << c.what;
    EXPECT_DOUBLE_EQ(Grid_State.spacing[0], c.spacing * c.factor) << c.what;
    EXPECT_EQ(Drawing_Counts.w[yv::counts::kGridWord], word(c.count, c.count, 1, true)) << c.what;
    EXPECT_EQ(Grid_State.mode, 1) << c.what << ": a grid that was off is switched on";
  } else {
    EXPECT_DOUBLE_EQ(gridReal(0), c.spacing) << c.what;
    EXPECT_EQ(Grid_State.mode, -1) << c.what;
  }
}

// With a display size of 1, spacing times count gives 10, 10, 4, 2 and 2. The first three raise no
// question, the last two do. The factor goes into the stored spacing, 10 * 2 = 20 in the second
// case, and leaves the counts alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridSettings,
    ::testing::Values(Grid_Case{"wide enough", 10.0, 1, "", 1.0, true},
                      Grid_Case{"wide enough, doubled", 10.0, 1, "", 2.0, true},
                      Grid_Case{"three display sizes by the counts", 1.0, 4, "", 1.0, true},
                      Grid_Case{"too narrow, kept", 1.0, 2, "yes", 1.0, true},
                      Grid_Case{"too narrow, refused", 1.0, 2, "no", 1.0, false}));

TEST_F(ViewSettings, ACancelledGridDialogStoresNothing) {
  // Two different spacings and a word without dots, so a cancel that still wrote something would
  // be noticed.
  setGrid(7.0, 8.0, word(2, 3, 1, false));
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Grid_Settings(1.0, 1);
  EXPECT_DOUBLE_EQ(gridReal(0), 7.0);
  EXPECT_EQ(Drawing_Counts.w[yv::counts::kGridWord], word(2, 3, 1, false));
}

TEST_F(ViewSettings, TheDirectGridValuesSetTheRecordWithoutTheToggle) {
  Grid_State.mode = -1;
  // The 5 comes back as the x spacing, and 2, 3 and 4 as the x, y and z counts, packed into 1603 *
  // 65536 + 2.
  Set_Grid_Values(0, 0, 5, 10, 10, 2, 3, 4);
  EXPECT_DOUBLE_EQ(gridReal(1), 10.0);
  EXPECT_EQ(Drawing_Counts.w[yv::counts::kGridWord], word(2, 3, 4, true));
  EXPECT_DOUBLE_EQ(Grid_State.spacing[0], 5.0);
  EXPECT_EQ(Grid_State.mode, 1);
}

TEST_F(ViewSettings, ThePlaneHeightMovesTheWorkingPlaneAlongTheLocalZAxis) {
  yv::test::answerInDialog("12.5");
  Set_Plane_Height();
  // The fourth plane value is the constant of the plane equation, so it carries the height with
  // the opposite sign, while level keeps the height as typed.
  EXPECT_DOUBLE_EQ(Drawing_Plane.plane[3], -12.5);
  EXPECT_DOUBLE_EQ(Drawing_Plane.level, 12.5);
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  Set_Plane_Height();
  EXPECT_DOUBLE_EQ(Drawing_Plane.level, 12.5) << "a cancel keeps the height";
}

struct Name_Case {
  const char* given;
  const char* kept;
  bool accepted;
};

TEST_F(ViewSettings, VariableNamesLoseTheirBlanksAndTakeOnlyTheirCharacters) {
  const Name_Case cases[] = {
      {"A B1", "AB1", true}, {"_x#%$", "_x#%$", true}, {"@~*&", "@~*&", true},
      {"1AB", "1AB", false}, {"A-B", "A-B", false},    {"Z9", "Z9", true},
  };
  for (const Name_Case& c : cases) {
    // The check edits the name it is given, so it works on a copy. "A B1" comes back as "AB1";
    // refused names such as "A-B" come back with their bad character still in them.
    std::string name = c.given;
    EXPECT_EQ(Check_Variable_Name(name), c.accepted) << c.given;
    EXPECT_EQ(name, c.kept) << c.given;
  }
}

TEST_F(ViewSettings, VariablesAreAskedUntilABlankNameAndARefusedNameIsAskedAgain) {
  // The order of answers follows the questions: a refused name is followed by another name, not by
  // a value. So "LEN GTH" is read as a name and stored as LENGTH, 2.5 is its value, and the blank
  // name after W and -4 ends the loop.
  yv::test::answerInDialog("9X");  // refused: a digit first
  yv::test::answerInDialog("LEN GTH");
  yv::test::answerInDialog("2.5");
  yv::test::answerInDialog("W");
  yv::test::answerInDialog("-4");
  yv::test::answerInDialog("");
  Define_Variables();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  double v = 0;
  ASSERT_TRUE(yv::variableValue("LENGTH", v));
  EXPECT_DOUBLE_EQ(v, 2.5);
  ASSERT_TRUE(yv::variableValue("W", v));
  EXPECT_DOUBLE_EQ(v, -4.0);
  EXPECT_FALSE(yv::variableValue("9X", v));
}

TEST_F(ViewSettings, ClearingTheSubDrawingEmptiesItAndLeavesAPlainViewOnceConfirmed) {
  struct Case {
    int answer;  // to the question whether the changes may go
    bool cleared;
  } cases[] = {{yv::prompt_form::kOk, true}, {yv::prompt_form::kNo, false}};
  for (const Case& c : cases) {
    // Each round starts from an empty drawing, so the point stored below is what the command has
    // to delete or keep.
    Clear_Drawing(yv::clear::kFull);
    int p = 0;
    double x = 1, y = 2;
    Store_Point(x, y, 0.0, p, 0.0);
    Set_Journal_Switch(1);
    ASSERT_GT(Drawing_Counts.inUse(yv::kPointClass), 0);
    // Mode and size factor are moved off their plain values, so both a reset and the lack of one
    // can be seen.
    View3D_State.currentMode = yv::kViewParallel;
    Drawing_Scale_Common.sizeFactor = 3.0;
    yv::test::clickInDialog(c.answer);
    Clear_Sub_Drawing();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << c.cleared;
    // Comparing two truth values covers both answers: the point is gone after OK and still there
    // after no.
    EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass) == 0, c.cleared);
    // A drawing the user kept keeps its view as well.
    EXPECT_EQ(View3D_State.currentMode, c.cleared ? yv::kViewPlain : yv::kViewParallel);
    EXPECT_DOUBLE_EQ(Drawing_Scale_Common.sizeFactor, c.cleared ? 1.0 : 3.0);
  }
}

}  // namespace
