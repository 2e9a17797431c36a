// Symbol > Options > Swap Symbol Order in the running program, headless: two
// texts of a small drawing are clicked, the right button ends the command,
// and the two records have changed numbers; Edit > Undo swaps them back in
// one step.
#include <gtest/gtest.h>

#include <string>

#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/text_picks.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSwapSymbolOrder = 490;

// Client rectangles of the two texts' extents, clicked at their middles.
constexpr frametest::Client_Rect kTexts[2] = {{40, 40, 200, 80}, {240, 40, 300, 200}};
int g_texts[2];

// Each text is told apart by its height: 1 for the first, 2 for the second.
void buildDrawing() {
  frametest::textsOverClientRects(kTexts, 2, g_texts);
  for (int i = 0; i < 2; ++i) {
    Load_Symbol(g_texts[i]);
    Current.symbol.rec.setDbl(yv::symbol::kHeight, i + 1.0);
    Put_Symbol(g_texts[i]);
  }
}

// The heights of the two numbers in order ("-" for a deleted record).
void reportOrder(const std::string& when) {
  std::string order;
  for (int n : g_texts) {
    Load_Symbol(n);
    order += Current.symbol.rec.w[yv::symbol::kCode] == 0
                 ? '-'
                 : static_cast<char>('0' +
                                     static_cast<int>(Current.symbol.rec.dbl(yv::symbol::kHeight)));
  }
  report(when, order);
}

void pickTwoAndEnd() { frametest::pickTextMiddlesAndEnd(kTexts, 2); }

// The stages a step of the command loop apart: the drawing built, the
// command chosen, the picks given, Edit > Undo, and the program left.
void scriptSwapThenUndo() {
  constexpr int kExitCommand = 185, kEditUndo = 186;
  yv::test::runWhenIdle([] {
    buildDrawing();
    reportOrder("built");
    yv::test::postMenuCommand(kSwapSymbolOrder);
    yv::test::runWhenIdle([] {
      pickTwoAndEnd();
      yv::test::runWhenIdle([] {
        reportOrder("swapped");
        yv::test::postMenuCommand(kEditUndo);
        yv::test::runWhenIdle([] {
          reportOrder("undone");
          yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
          yv::test::postMenuCommand(kExitCommand);
        });
      });
    });
  });
}

class SymbolSwapRun : public frametest::ProgramRunBase {};

TEST_F(SymbolSwapRun, TwoClickedTextsSwapAndOneUndoSwapsThemBack) {
  EXPECT_EXIT(run({"yorvane"}, scriptSwapThenUndo), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("built"), "12");
  EXPECT_EQ(r.at("swapped"), "21");
  EXPECT_EQ(r.at("undone"), "12");
}

}  // namespace
