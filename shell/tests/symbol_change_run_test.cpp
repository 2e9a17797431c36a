// Symbol > Change Symbol Attributes in the running program, headless: a
// numbered text placed at a typed point; in the change dialog the height
// entry is pressed (7 typed, the widths not kept), then the mirror entry
// (its switches as they stand), then OK; the text is clicked and the right
// button ends the command. The text's height and width ratio are checked,
// and the drawing area against a reference picture and the SVG elements of
// its redraw (their reference file, and drawn by rsvg-convert against it).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
#include "shell/tests/svg_check.h"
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

constexpr int kChangeAttributes = 477, kExitCommand = 185;
constexpr int kTypedEntryWord = 24;
constexpr int kRightButton = 2;
constexpr int kHeightEntry = 5, kMirrorEntry = 11;
constexpr int kStart[2] = {80, 120};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// "height/width ratio" of the text, or "none".
std::string sizes() {
  if (Drawing_Counts.highest(yv::kSymbolClass) < 1) return "none";
  Load_Symbol(1);
  const Symbol_Record& r = Current.symbol.rec;
  char text[64];
  std::snprintf(text, sizeof text, "%g/%g", r.dbl(yv::symbol::kHeight),
                r.dbl(yv::symbol::kWidthRatio));
  return text;
}

void placeCounter() { frametest::placeNumericCounterAt(kStart); }

std::string g_placed;

void change() {
  Drawing_Counts.stateWord(kTypedEntryWord) = 0;
  g_placed = sizes();
  report("placed", g_placed);
  yv::test::clickInDialog(kHeightEntry);
  yv::test::answerInDialog("7");
  yv::test::clickInDialog(yv::prompt_form::kNo);  // the widths are not kept
  yv::test::clickInDialog(kMirrorEntry);
  yv::test::clickInDialog(kDlgOkId);  // the mirror's switches as they stand
  yv::test::clickInDialog(kDlgOkId);  // the change dialog confirmed
  yv::test::postMenuCommand(kChangeAttributes);
}

void pickText() { yv::test::clickInDrawingWindow(kStart[0], kStart[1] - 1); }
void endCommand() { yv::test::clickInDrawingWindow(300, 200, kRightButton); }

bool changed() { return sizes() != g_placed && idle(); }

void leave() {
  report("changed", sizes());
  report("changedPicture", yv::test::drawingWindowDifference(reference("symbol_changed.png")));
  report("changedSvg", frametest::svgAgainstScreen("symbol_changed.svg"));
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void changeRun() {
  static constexpr Stage kStages[] = {
      {always, placeCounter},     {placed, change}, {pointerWaits, pickText},
      {pointerWaits, endCommand}, {changed, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class SymbolChangeRun : public frametest::ProgramRunBase {};

TEST_F(SymbolChangeRun, AClickedTextTakesANewHeightAndIsMirrored) {
  EXPECT_EXIT(run({"yorvane"}, changeRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("placed")) << "the counter did not place its text";
  ASSERT_TRUE(r.count("changed")) << "the change did not end";
  EXPECT_EQ(r.at("changed"), "7/-" + r.at("placed").substr(r.at("placed").find('/') + 1));
  EXPECT_EQ(r.at("changedPicture"), "");
  frametest::expectSvgOfRun(r, "changedSvg", "symbol_changed.svg", 20);
}

}  // namespace
