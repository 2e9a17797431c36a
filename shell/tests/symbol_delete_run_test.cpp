// Symbol > Delete in the running program, headless: two texts of a small
// drawing are clicked and the right button ends the command; both are gone
// from the store, and Edit > Undo twice gives them back.
#include <gtest/gtest.h>

#include <string>

#include "database/tests/symbol_makers.h"
#include "gui/drawing_test_input.h"
#include "shell/tests/delete_undo_run.h"
#include "graphics/input_state.h"
#include "gui/repeated_test_step.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSymbolDelete = 457;
constexpr int kRightButton = 2;

// Client rectangles of three texts' extents; the first two are clicked at
// their middles.
constexpr int kTexts[3][4] = {{40, 40, 200, 80}, {240, 40, 300, 200}, {60, 220, 200, 260}};
int g_texts[3];

void buildDrawing() {
  for (int i = 0; i < 3; ++i) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    frametest::clientToModel(kTexts[i][0], kTexts[i][3], x1, y1);
    frametest::clientToModel(kTexts[i][2], kTexts[i][1], x2, y2);
    g_texts[i] = yv::test::symbolOver(x1, y1, x2, y2);
  }
}

void reportLive(const std::string& when) {
  std::string live;
  for (int text : g_texts) live += yv::test::symbolCode(text) > 0 ? '1' : '0';
  report(when, live);
}

// The clicks of the picks, each given once the command waits for the
// pointer again, as the user clicks the next text after seeing the one
// before it marked.
struct Waiting_Click {
  int x, y, button;
};
Waiting_Click g_clicks[3];
int g_nextClick = 0;
constexpr unsigned kCheckEveryMs = 5;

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

class SymbolDeleteRun : public frametest::ProgramRunBase {};

TEST_F(SymbolDeleteRun, TwoClickedTextsAreDeletedAndUndoGivesThemBack) {
  static constexpr frametest::Delete_Run_Steps kSteps{kSymbolDelete, buildDrawing, pickTwoAndEnd,
                                                      reportLive};
  EXPECT_EXIT(run({"yorvane"}, [] { frametest::scriptDeleteThenUndoTwice(kSteps); }),
              ExitedWithCode(0), "");
  // Both clicked texts go, and each undo brings one back.
  frametest::expectStages(reported(), {"111", "001", "011", "111"});
}

}  // namespace
