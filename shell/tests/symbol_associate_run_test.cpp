// Symbol > Options > Associate to 1 Point in the running program, headless:
// the end of a line is clicked, then a numbered text placed at a typed point;
// the offset question is answered yes and the offset 0,0 typed, so the text
// moves onto the point; the right button ends the picks and then the points.
// The text's ties and insertion point are checked, and the drawing area
// against a reference picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/text_run_steps.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using frametest::typedPoint;
using ::testing::ExitedWithCode;
constexpr auto always = frametest::always;
constexpr auto idle = frametest::commandIdle;
constexpr auto placed = frametest::onePlaced;
constexpr auto pointerWaits = frametest::pointerWaitsAlone;

constexpr int kAssociateOne = 487, kExitCommand = 185;
constexpr int kTypedEntryWord = 24;
constexpr int kRightButton = 2;
constexpr int kStart[2] = {80, 120}, kFirst[2] = {100, 180}, kSecond[2] = {260, 140};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// "tie1,tie2:dx,dy" of the text: its tie words and its insertion point in
// whole pixels from the clicked end of the line, or "none".
std::string ties() {
  if (Drawing_Counts.highest(yv::kSymbolClass) < 1) return "none";
  Load_Symbol(1);
  const Symbol_Record& r = Current.symbol.rec;
  double x = 0, y = 0, px = 0, py = 0;
  frametest::clientToModel(kFirst[0], kFirst[1], x, y);
  frametest::clientToModel(kFirst[0] + 1, kFirst[1] + 1, px, py);
  const long dx = std::lround((r.dbl(yv::symbol::kPosition) - x) / (px - x));
  const long dy = std::lround((r.dbl(yv::symbol::kPosition + 2) - y) / (py - y));
  return std::to_string(r.w[yv::symbol::kTie1]) + "," + std::to_string(r.w[yv::symbol::kTie2]) +
         ":" + std::to_string(dx) + "," + std::to_string(dy);
}

void placeCounter() { frametest::placeNumericCounterAt(kStart); }

// The line whose end point the text is tied to.
void lineThenAssociate() {
  Drawing_Counts.stateWord(kTypedEntryWord) = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  frametest::clientToModel(kFirst[0], kFirst[1], x1, y1);
  frametest::clientToModel(kSecond[0], kSecond[1], x2, y2);
  int line = 0, status = 0;
  Add_Line_By_Coordinates(x1, y1, 0, x2, y2, 0, line, status);
  report("line", std::to_string(status));
  yv::test::postMenuCommand(kAssociateOne);
}

// The offset question and the typed offset are answered with the pick.
void pickText() {
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::answerInDialog("0,0");
  yv::test::clickInDrawingWindow(kStart[0], kStart[1] - 1);
}
void clickFirst() { yv::test::clickInDrawingWindow(kFirst[0], kFirst[1]); }
void endCommand() { yv::test::clickInDrawingWindow(300, 200, kRightButton); }

bool tied() {
  return ties().find(":") != std::string::npos && ties().rfind("0,", 0) != 0 && idle();
}

void leave() {
  report("tied", ties());
  report("tiedPicture", yv::test::drawingWindowDifference(reference("symbol_associated.png")));
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void associateRun() {
  static constexpr Stage kStages[] = {
      {always, placeCounter},
      {placed, lineThenAssociate},
      {pointerWaits, clickFirst},
      {pointerWaits, pickText},
      {pointerWaits, endCommand},
      {pointerWaits, endCommand},
      {tied, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class SymbolAssociateRun : public frametest::ProgramRunBase {};

TEST_F(SymbolAssociateRun, AClickedTextTiedToTheEndOfALineMovesOntoIt) {
  EXPECT_EXIT(run({"yorvane"}, associateRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("line")) << "the counter did not place its text";
  EXPECT_EQ(r.at("line"), "0");
  ASSERT_TRUE(r.count("tied")) << "the association did not end";
  EXPECT_EQ(r.at("tied"), "1,0:0,0");
  EXPECT_EQ(r.at("tiedPicture"), "");
}

}  // namespace
