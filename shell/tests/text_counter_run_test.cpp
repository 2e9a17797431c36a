// Symbol > Add > Counters > Numeric Counter and Symbol > Edit String >
// Search and Replace in the running program, headless: the counter's
// dialog taken as it stands, three points typed as coordinates give the
// texts 1, 2 and 3 and "!" ends the command; then the search-and-replace
// dialog with one-character texts included, "2" replaced by "TWO" in the
// texts of a window drawn around all three, and the count of changed texts
// shown. The drawing area is compared with a reference picture after each
// command, and the SVG elements of its redraw with their reference file and,
// drawn by rsvg-convert, with the area. The run ends the process, so it runs
// in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/svg_check.h"
#include "symbols/symbol_classes.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;

constexpr int kNumericCounter = 447, kSearchAndReplace = 483, kExitCommand = 185;
constexpr int kTypedEntryWord = 24;
constexpr int kWindowMethod = 2;
constexpr int kLeaveOneCharacterTexts = 4;  // the dialog's fourth check box
// Client points of the three texts.
constexpr int kTexts[3][2] = {{80, 120}, {180, 120}, {280, 120}};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// The live texts in number order, "|" after each.
std::string texts() {
  std::string all;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] != 0) all += yv::symbolText(n) + "|";
  }
  return all;
}

std::string typedPoint(const int (&client)[2]) {
  double x = 0, y = 0;
  frametest::clientToModel(client[0], client[1], x, y);
  return std::to_string(x) + "," + std::to_string(y);
}

bool always() { return true; }
bool idle() { return Input_State.waitingForLocator == 0 && yv::test::dialogStepsLeft() == 0; }
bool counted() { return texts() == "1|2|3|" && idle(); }
bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
bool replaced() { return texts() != "1|2|3|" && Input_State.waitingForLocator == 0; }

void placeThreeCounters() {
  Drawing_Counts.stateWord(kTypedEntryWord) = 1;
  yv::test::clickInDialog(kDlgOkId);  // the counter's dialog as it stands
  for (const auto& t : kTexts) yv::test::answerInDialog(typedPoint(t));
  yv::test::answerInDialog("!");
  yv::test::postMenuCommand(kNumericCounter);
}

void searchAndReplace() {
  report("counted", texts());
  report("countedPicture", yv::test::drawingWindowDifference(reference("text_counters.png")));
  report("countedSvg", frametest::svgAgainstScreen("text_counters.svg"));
  Drawing_Counts.stateWord(kTypedEntryWord) = 0;
  yv::test::clickInDialog(kLeaveOneCharacterTexts);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::answerInDialog("2");
  yv::test::answerInDialog("two");
  // The selection by a window, then the list after it as it stands.
  yv::test::answerDialogBox(kWindowMethod);
  yv::test::answerDialogBox(kDlgOkId);
  yv::test::postMenuCommand(kSearchAndReplace);
}

// The window's corners around the three texts, then a click inside it.
void drawWindow() {
  yv::test::clickInDrawingWindow(30, 60);
  yv::test::clickInDrawingWindow(340, 160);
  yv::test::clickInDrawingWindow(130, 140);
}

// The last count of candidates the message window showed.
std::string lastCount() {
  const auto& lines = yv::textWindowLines();
  for (auto l = lines.rbegin(); l != lines.rend(); ++l)
    if (l->rfind("Candidates:", 0) == 0) return *l;
  return "none";
}

void leave() {
  report("replaced", texts());
  report("replacedMessage", lastCount());
  report("replacedPicture", yv::test::drawingWindowDifference(reference("text_replaced.png")));
  report("replacedSvg", frametest::svgAgainstScreen("text_replaced.svg"));
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void counterRun() {
  static constexpr Stage kStages[] = {
      {always, placeThreeCounters},
      {counted, searchAndReplace},
      {pointerWaits, drawWindow},
      {replaced, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class TextCounterRun : public frametest::ProgramRunBase {};

TEST_F(TextCounterRun, ThreeNumberedTextsThenOneOfThemReplaced) {
  EXPECT_EXIT(run({"yorvane"}, counterRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("counted")) << "the counter run did not end";
  EXPECT_EQ(r.at("counted"), "1|2|3|");
  EXPECT_EQ(r.at("countedPicture"), "");
  frametest::expectSvgOfRun(r, "countedSvg", "text_counters.svg", 50);
  ASSERT_TRUE(r.count("replaced")) << "the search and replace did not end";
  EXPECT_EQ(r.at("replaced"), "1|TWO|3|");
  // The count of changed texts.
  EXPECT_EQ(r.at("replacedMessage"), "Candidates:        1");
  EXPECT_EQ(r.at("replacedPicture"), "");
  frametest::expectSvgOfRun(r, "replacedSvg", "text_replaced.svg", 50);
}

}  // namespace
