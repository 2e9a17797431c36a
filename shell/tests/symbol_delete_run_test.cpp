// Symbol > Delete in the running program, headless: two texts of a small
// drawing are clicked and the right button ends the command; both are gone
// from the store, and Edit > Undo twice gives them back.
#include <gtest/gtest.h>

#include <string>

#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/text_picks.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSymbolDelete = 457;

// Client rectangles of three texts' extents; the first two are clicked at
// their middles.
constexpr frametest::Client_Rect kTexts[3] = {
    {40, 40, 200, 80}, {240, 40, 300, 200}, {60, 220, 200, 260}};
int g_texts[3];

void buildDrawing() { frametest::textsOverClientRects(kTexts, 3, g_texts); }

void reportLive(const std::string& when) {
  std::string live;
  for (int text : g_texts) live += yv::test::symbolCode(text) > 0 ? '1' : '0';
  report(when, live);
}

void pickTwoAndEnd() { frametest::pickTextMiddlesAndEnd(kTexts, 2); }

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
