// Dimension > Set Defaults, Change and Delete in the running program,
// headless: the defaults dialog answered by script (decimals 2, text height
// 4) sets what the next Single dimension stores; Change Dimension Attributes
// (Not Layer) with the in-line text ticked, on the dimension picked by a
// click, centres its text on its line; Delete by a click takes it away and
// Edit > Undo gives it back. The run ends the process, so it runs in a death
// test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "console/drawing_counts.h"
#include "console/user_answers.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/utilities.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSingle = 506, kDelete = 516, kChange = 520, kSetDefaults = 524, kEditUndo = 186,
              kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kHorizontal = 1;
constexpr int kTextHeightItem = 8, kDecimalsItem = 10, kInLineItem = 20;
constexpr int kEnds[2][2] = {{60, 200}, {220, 200}}, kPosition[2] = {140, 160};
constexpr int kOnLine[2] = {90, 160};  // on the dimension line, clear of its text

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

int liveDimensions() {
  int live = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kDimensionClass); ++n) {
    Load_Dimension(n);
    live += Current.dimension.rec.w[yv::dimension::kFirstPoint] > 0 ? 1 : 0;
  }
  return live;
}

// "decimals:height code:in-line" of dimension 1.
std::string firstDimension() {
  if (liveDimensions() != 1) return "none";
  Load_Dimension(1);
  const Dimension_Record& r = Current.dimension.rec;
  int kind = 0, format = 0, style = 0, mode = 0;
  Split_Halves(r.w[yv::dimension::kKind], kind, format);
  Split_Halves(r.w[yv::dimension::kStyle], style, mode);
  const int decimals = std::abs(format) / 500 % 50 % 10;
  return std::to_string(decimals) + ":" +
         std::to_string(std::abs(r.w[yv::dimension::kTextLengths]) % 100000) + ":" +
         std::to_string(mode >= 100 ? 1 : 0);
}

bool waitingForPoint() { return Input_State.waitingForLocator != 0; }
bool idleWithOneDimension() { return liveDimensions() == 1 && !waitingForPoint(); }

const frametest::Stage kStages[] = {
    // Set Defaults: decimals 2 and text height 4, then OK.
    {[] { return true; },
     [] {
       yv::test::typeInDialog(kDecimalsItem, "2");
       yv::test::typeInDialog(kTextHeightItem, "4");
       yv::test::clickInDialog(kDlgOkId);
       yv::test::postMenuCommand(kSetDefaults);
     }},
    // Add > Single: horizontal, two clicked ends, a clicked position.
    {[] { return yv::test::dialogStepsLeft() == 0 && !waitingForPoint(); },
     [] {
       yv::test::answerDialogBox(kHorizontal);
       yv::test::answerDialogBox(kDlgOkId);  // the next direction list closed
       yv::test::postMenuCommand(kSingle);
     }},
    {waitingForPoint,
     [] {
       for (const auto& e : kEnds) yv::test::clickInDrawingWindow(e[0], e[1]);
     }},
    {[] { return waitingForPoint() && Drawing_Counts.highest(yv::kPointClass) >= 2; },
     [] { yv::test::clickInDrawingWindow(kPosition[0], kPosition[1]); }},
    {[] { return liveDimensions() == 1 && waitingForPoint(); },
     [] { yv::test::clickInDrawingWindow(460, 260, kRightButton); }},
    // Change: the in-line text ticked, the dimension clicked, the pick ended.
    {idleWithOneDimension,
     [] {
       report("placed", firstDimension());
       yv::test::clickInDialog(kInLineItem);
       yv::test::clickInDialog(kDlgOkId);
       yv::test::postMenuCommand(kChange);
     }},
    {[] { return yv::test::dialogStepsLeft() == 0 && waitingForPoint(); },
     [] { yv::test::clickInDrawingWindow(kOnLine[0], kOnLine[1]); }},
    {[] { return firstDimension().back() == '1' && waitingForPoint(); },
     [] { yv::test::clickInDrawingWindow(460, 260, kRightButton); }},
    {idleWithOneDimension,
     [] {
       report("changed", firstDimension());
       report("picture", yv::test::drawingWindowDifference(reference("dimension_change.png")));
       yv::test::postMenuCommand(kDelete);
     }},
    {waitingForPoint, [] { yv::test::clickInDrawingWindow(kOnLine[0], kOnLine[1]); }},
    {[] { return liveDimensions() == 0 && waitingForPoint(); },
     [] { yv::test::clickInDrawingWindow(460, 260, kRightButton); }},
    {[] { return liveDimensions() == 0 && !waitingForPoint(); },
     [] {
       report("deleted", liveDimensions());
       yv::test::postMenuCommand(kEditUndo);
     }},
    {[] { return liveDimensions() == 1; },
     [] {
       report("afterUndo", firstDimension());
       yv::clearUserAnswers();
       yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
       yv::test::postMenuCommand(kExitCommand);
     }},
};

void script() {
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

class DimensionChangeRun : public frametest::ProgramRunBase {};

TEST_F(DimensionChangeRun, DefaultsByScriptThenChangeOnAPickedDimensionThenDeleteAndUndo) {
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("afterUndo")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("placed"), "2:400:0") << "decimals 2 and height 4 from the defaults";
  EXPECT_EQ(r.at("changed"), "2:400:1") << "the change sets the in-line text";
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("deleted"), "0");
  EXPECT_EQ(r.at("afterUndo"), "2:400:1");
}

}  // namespace
