// Symbol > Options > Swap Symbol Order in the running program, headless: two
// texts of a small drawing are clicked, the right button ends the command,
// and the two records have changed numbers; Edit > Undo swaps them back in
// one step.
#include <gtest/gtest.h>

#include <string>

#include "database/tests/symbol_makers.h"
#include "graphics/input_state.h"
#include "gui/drawing_test_input.h"
#include "gui/repeated_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSwapSymbolOrder = 490;
constexpr int kRightButton = 2;

// Client rectangles of the two texts' extents, clicked at their middles.
constexpr int kTexts[2][4] = {{40, 40, 200, 80}, {240, 40, 300, 200}};
int g_texts[2];

// Each text is told apart by its height: 1 for the first, 2 for the second.
void buildDrawing() {
  for (int i = 0; i < 2; ++i) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    frametest::clientToModel(kTexts[i][0], kTexts[i][3], x1, y1);
    frametest::clientToModel(kTexts[i][2], kTexts[i][1], x2, y2);
    g_texts[i] = yv::test::symbolOver(x1, y1, x2, y2);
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

struct Waiting_Click {
  int x, y, button;
};
Waiting_Click g_clicks[3];
int g_nextClick = 0;
constexpr unsigned kCheckEveryMs = 5;

// Each click once the command waits for the pointer again.
bool giveClickWhenWaiting() {
  if (g_nextClick >= 3) return true;
  if (Input_State.waitingForLocator == 0) return false;
  const Waiting_Click& c = g_clicks[g_nextClick++];
  yv::test::clickInDrawingWindow(c.x, c.y, c.button);
  return false;
}

void pickTwoAndEnd() {
  for (int i = 0; i < 2; ++i)
    g_clicks[i] = {(kTexts[i][0] + kTexts[i][2]) / 2, (kTexts[i][1] + kTexts[i][3]) / 2, 1};
  g_clicks[2] = {150, 150, kRightButton};
  g_nextClick = 0;
  yv::test::runUntilDone(kCheckEveryMs, giveClickWhenWaiting);
}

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
