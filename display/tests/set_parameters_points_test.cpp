// Set > Set Parameters: the reference points (typed as a user types them),
// the range box edited in the zoom limits dialog, and the unit with its
// display variant.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/engine_reset.h"
#include "base/text_window.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/store_file.h"
#include "display/range_box.h"
#include "display/set_parameters_commands.h"
#include "display/tests/memory_display.h"
#include "display/tests/own_main_ini.h"
#include "display/unit_choice.h"
#include "display/zoom_pan.h"
#include "files/loaded_settings.h"
#include "geometry/drawing_scale.h"
#include "graphics/device_startup.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"

namespace {
namespace st = yv::settings;
constexpr int kTypedEntryWord = 24;  // drawing-state word: points are typed

class ParameterPoints : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    yv::macroWord(yv::kMacroScreenInputReady) = 1;
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    yv::test::startMemoryDisplay(160, 100);
    Clear_Drawing(yv::clear::kFull);
    yv::test::clearDialogScript();
    Prompt_Line_State.lineMode = 1;  // messages to the text window, no wait
    displaytest::makeOwnMainIni("yv_parameter_points_");
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    Point_Switches.pointMerge = 1;  // a point given twice is the same point
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    yv::resetMessageCatalogue();
    closeg();
    yv::test::stopDialogToolkit();
  }
  static void run(int sub, int variant) {
    yvSetMenuOption(sub, variant);
    Parameter_Settings_Command();
  }
  static void cancel() { yv::test::clickInDialog(yv::prompt_form::kCancel); }
  static int count() { return Drawing_Counts.w[st::kReferenceCountWord]; }
  static double coordinate(int point, int axis) {
    return Drawing_Counts.real(yv::counts::kRealReferencePoints + 3 * point + axis);
  }
  static std::string name(int point) {
    std::string n;
    for (int k = 0; k < st::kNameWordsPerPoint; ++k)
      n += yv::store::wordText(Drawing_Counts.w[st::kReferenceNameWords + 2 * point + k]);
    return n;
  }
  static bool shown(const std::string& text) {
    const auto& lines = yv::textWindowLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

TEST_F(ParameterPoints, TwoPointsAreTakenWithTheirNames) {
  Drawing_Counts.stateWord(kTypedEntryWord) = 1;
  yv::test::answerInDialog("1,2,3");
  yv::test::answerInDialog("DOOR");
  yv::test::answerInDialog("7,8,0");
  yv::test::answerInDialog("");  // the default name
  run(6, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(count(), 2);
  EXPECT_DOUBLE_EQ(coordinate(0, 0), 1.0);
  EXPECT_DOUBLE_EQ(coordinate(0, 2), 3.0);
  EXPECT_DOUBLE_EQ(coordinate(1, 1), 8.0);
  EXPECT_EQ(name(0), "DOOR    ");
  EXPECT_EQ(name(1), "NO NAME ");
}

TEST_F(ParameterPoints, TheSamePointTwiceIsRefusedWithMessage194AndAskedAgain) {
  Drawing_Counts.stateWord(kTypedEntryWord) = 1;
  yv::test::answerInDialog("1,2,0");
  yv::test::answerInDialog("A");
  yv::test::answerInDialog("1,2,0");  // the first point again
  yv::test::answerInDialog("4,2,0");
  yv::test::answerInDialog("B");
  run(6, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(shown("Second point must differ from the first"));
  EXPECT_EQ(count(), 2);
  EXPECT_DOUBLE_EQ(coordinate(1, 0), 4.0);
}

// The old points go at once; each cancel ends with the points taken so far.
TEST_F(ParameterPoints, ACancelEndsWithThePointsCountedSoFar) {
  struct Case {
    int answeredBefore;  // answers given before the cancel
    int count;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
  const char* answers[] = {"1,1,0", "P1", "2,2,0"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answeredBefore);
    Drawing_Counts.w[st::kReferenceCountWord] = 2;
    Drawing_Counts.stateWord(kTypedEntryWord) = 1;
    for (int k = 0; k < c.answeredBefore; ++k) yv::test::answerInDialog(answers[k]);
    cancel();
    run(6, 1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(count(), c.count);
  }
}

TEST_F(ParameterPoints, AnUnsetRangeStartsFromTheLastFittedBoxAndKeepsTheLimits) {
  const double fitted[6] = {50, 10, 40, 20, 3, -3};  // x max, x min, ...
  std::copy(fitted, fitted + 6, Zoom_State.lastUserBox);
  Zoom_Limits_Box.box[0] = 111.0;
  Zoom_Limits_Box.state = 1;
  yv::test::clickInDialog(kDlgOkId);
  run(6, 2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Range_Box.state, 1);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(Range_Box.box[i], fitted[i]) << i;
  EXPECT_DOUBLE_EQ(Zoom_Limits_Box.box[0], 111.0) << "the zoom limits are another box";
  EXPECT_EQ(Zoom_Limits_Box.state, 1);
  // An edited value; then "no limits" clears the state, a cancel keeps it.
  yv::test::typeInDialog(2, "60");  // x max
  yv::test::clickInDialog(kDlgOkId);
  run(6, 2);
  EXPECT_DOUBLE_EQ(Range_Box.box[0], 60.0);
  cancel();
  run(6, 2);
  EXPECT_EQ(Range_Box.state, 1);
  yv::test::clickInDialog(9);
  run(6, 2);
  EXPECT_EQ(Range_Box.state, 0);
}

// The unit from the second preset or the list; then the display variant:
// the whole number, plus 10 unless the toggle is on.
TEST_F(ParameterPoints, TheUnitIsAppliedAndItsDisplayVariantSet) {
  struct Case {
    int presetUnit, presetVariant;
    int listChoice;  // 0: no list
    const char* whole;
    bool toggleOff;
    int unit, displayVariant;
  } cases[] = {
      {3, 1, 0, "2", false, 3, 2},
      {1, 1, 0, "5", true, 1, 15},
      {1, 4, 2, "0", false, 2, 0},
      {0, 0, 4, "1", true, 4, 11},  // no preset unit: the list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    Unit_Choice = Unit_Choice_Record{};
    if (c.listChoice != 0) yv::test::chooseInDialog(c.listChoice);
    yv::test::typeInDialog(1, c.whole);
    if (c.toggleOff) yv::test::clickInDialog(2);
    yv::test::clickInDialog(kDlgOkId);
    yvSetMenuOption2(c.presetUnit, c.presetVariant);
    run(1, 1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(Drawing_Scale_Common.unitIndex, c.unit);
    EXPECT_EQ(Unit_Choice.displayVariant, c.displayVariant);
  }
}

TEST_F(ParameterPoints, ACancelledVariantDialogKeepsTheVariantAndACancelledListTheUnit) {
  Unit_Choice.displayVariant = 7;
  cancel();
  yvSetMenuOption2(2, 1);
  run(1, 1);
  EXPECT_EQ(Drawing_Scale_Common.unitIndex, 2);
  EXPECT_EQ(Unit_Choice.displayVariant, 7);
  yv::test::chooseInDialog(0);
  yvSetMenuOption2(1, 4);
  run(1, 1);
  EXPECT_EQ(Drawing_Scale_Common.unitIndex, 2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

}  // namespace
