// Symbol > Options > Associate to 2 Points in the running program, headless:
// a numbered text placed at a typed point is clicked, then the two ends of a
// line, and the offset 0 typed; the right button ends the command. The text
// is drawn fitted between the two ends: its width is their distance, its
// strokes lie along the line between them (checked against a reference
// picture), and drawing it again leaves its width ratio as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>

#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_settings.h"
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
using ::testing::ExitedWithCode;
constexpr auto always = frametest::always;
constexpr auto idle = frametest::commandIdle;
constexpr auto placed = frametest::onePlaced;
constexpr auto pointerWaits = frametest::pointerWaitsAlone;

constexpr int kAssociateTwo = 488, kExitCommand = 185;
constexpr int kTypedEntryWord = 24;
constexpr int kRightButton = 2;
constexpr int kStart[2] = {80, 120}, kFirst[2] = {100, 180}, kSecond[2] = {300, 140};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string hundredths(double v) { return std::to_string(std::lround(v * 100.0)); }

double ratio() {
  Load_Symbol(1);
  return Current.symbol.rec.dbl(yv::symbol::kWidthRatio);
}

// The text's width in its own settings, in hundredths.
std::string width() {
  const Text_Settings_Record kept = Text_Settings;
  double w = 0, h = 0, x = 0, y = 0, z = 0;
  Symbol_Text_Extent(1, 0, w, h, x, y, z);
  Text_Settings = kept;
  return hundredths(w);
}

std::string distance() {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  frametest::clientToModel(kFirst[0], kFirst[1], x1, y1);
  frametest::clientToModel(kSecond[0], kSecond[1], x2, y2);
  return hundredths(std::hypot(x2 - x1, y2 - y1));
}

void placeCounter() { frametest::placeNumericCounterAt(kStart); }

void lineThenAssociate() {
  Drawing_Counts.stateWord(kTypedEntryWord) = 0;
  report("placedRatio", hundredths(ratio()));
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  frametest::clientToModel(kFirst[0], kFirst[1], x1, y1);
  frametest::clientToModel(kSecond[0], kSecond[1], x2, y2);
  int line = 0, status = 0;
  Add_Line_By_Coordinates(x1, y1, 0, x2, y2, 0, line, status);
  yv::test::postMenuCommand(kAssociateTwo);
}

void pickText() { yv::test::clickInDrawingWindow(kStart[0], kStart[1] - 1); }
void clickFirst() { yv::test::clickInDrawingWindow(kFirst[0], kFirst[1]); }
// The offset along the line is typed with the second point.
void clickSecond() {
  yv::test::answerInDialog("0");
  yv::test::clickInDrawingWindow(kSecond[0], kSecond[1]);
}
void endCommand() { yv::test::clickInDrawingWindow(300, 200, kRightButton); }

bool tied() {
  Load_Symbol(1);
  return Current.symbol.rec.w[yv::symbol::kTie2] != 0 && idle();
}

std::string g_fitted;

void redraw() {
  g_fitted = hundredths(ratio());
  report("fittedRatio", g_fitted);
  report("width", width());
  report("distance", distance());
  Redraw_Picture();
  Redraw_Picture();
  report("redrawnRatio", hundredths(ratio()));
  report("fittedPicture", yv::test::drawingWindowDifference(reference("symbol_fitted.png")));

  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void fitRun() {
  static constexpr Stage kStages[] = {
      {always, placeCounter},
      {placed, lineThenAssociate},
      {pointerWaits, pickText},
      {pointerWaits, clickFirst},
      {pointerWaits, clickSecond},
      {pointerWaits, endCommand},
      {tied, redraw},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class SymbolFitRun : public frametest::ProgramRunBase {};

TEST_F(SymbolFitRun, ATextTiedToTwoPointsIsFittedBetweenThem) {
  EXPECT_EXIT(run({"yorvane"}, fitRun), ExitedWithCode(0), "");
  const auto r = reported();
  for (const auto& [key, value] : r) std::cout << key << "=" << value << "\n";
  ASSERT_TRUE(r.count("placedRatio")) << "the counter did not place its text";
  ASSERT_TRUE(r.count("fittedRatio")) << "the text was not tied";
  EXPECT_EQ(r.at("placedRatio"), "100");
  EXPECT_EQ(r.at("width"), r.at("distance"));
  EXPECT_EQ(r.at("redrawnRatio"), r.at("fittedRatio"));
  EXPECT_EQ(r.at("fittedPicture"), "");
}

}  // namespace
