// Symbol > Unpack Symbol in the running program, headless: a numbered text
// placed at a typed point; the unpack dialog is confirmed as it stands and
// the text is clicked; with no symbol left to pick the command ends. The text is gone,
// its strokes stand as lines (checked against a reference picture), and
// Edit > Undo gives the text back without them.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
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

constexpr int kUnpackSymbol = 479, kEditUndo = 186, kExitCommand = 185;
constexpr int kTypedEntryWord = 24;
constexpr int kStart[2] = {80, 120};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

int live(int cls) {
  int count = 0;
  for (int n = 1; n <= Drawing_Counts.highest(cls); ++n) {
    if (cls == yv::kSymbolClass) {
      Load_Symbol(n);
      count += Current.symbol.rec.w[yv::symbol::kCode] != 0 ? 1 : 0;
    } else {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      count += p1 != 0 ? 1 : 0;
    }
  }
  return count;
}

// "texts/lines" standing in the drawing.
std::string counts() {
  return std::to_string(live(yv::kSymbolClass)) + "/" + std::to_string(live(yv::kLineClass));
}

void placeCounter() { frametest::placeNumericCounterAt(kStart); }

void unpack() {
  Drawing_Counts.stateWord(kTypedEntryWord) = 0;
  report("placed", counts());
  yv::test::clickInDialog(kDlgOkId);  // the unpack dialog as it stands
  yv::test::postMenuCommand(kUnpackSymbol);
}

void pickText() {
  report("picking", counts());
  yv::test::clickInDrawingWindow(kStart[0], kStart[1] - 1);
}

bool unpacked() { return live(yv::kSymbolClass) == 0 && idle(); }

void undo() {
  report("unpacked", counts());
  report("unpackedPicture", yv::test::drawingWindowDifference(reference("symbol_unpacked.png")));
  yv::test::postMenuCommand(kEditUndo);
}

bool restored() { return live(yv::kSymbolClass) == 1 && idle(); }

void leave() {
  report("undone", counts());
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void unpackRun() {
  static constexpr Stage kStages[] = {
      {always, placeCounter}, {placed, unpack},  {pointerWaits, pickText},
      {unpacked, undo},       {restored, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class SymbolUnpackRun : public frametest::ProgramRunBase {};

TEST_F(SymbolUnpackRun, AClickedTextBecomesLinesAndUndoGivesItBack) {
  EXPECT_EXIT(run({"yorvane"}, unpackRun), ExitedWithCode(0), "");
  const auto r = reported();
  for (const auto& [key, value] : r) std::cout << key << "=" << value << "\n";
  ASSERT_TRUE(r.count("placed")) << "the counter did not place its text";
  ASSERT_TRUE(r.count("unpacked")) << "the unpacking did not end";
  ASSERT_TRUE(r.count("undone")) << "the undo did not give the text back";
  EXPECT_EQ(r.at("placed"), "1/0");
  EXPECT_EQ(r.at("unpacked").substr(0, 2), "0/");
  EXPECT_GE(std::stoi(r.at("unpacked").substr(2)), 1);
  EXPECT_EQ(r.at("unpackedPicture"), "");
  EXPECT_EQ(r.at("undone"), "1/0");
}

}  // namespace
