// Line > Delete in the running program, headless: two lines of a small
// drawing are clicked and the right button ends the command; both are gone
// from the store, and Edit > Undo twice gives them back. The run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/tests/entity_makers.h"
#include "gui/drawing_test_input.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kLineDelete = 300;
constexpr int kRightButton = 2;

// Client points: the ends of three lines; the first two are clicked at
// their middles.
constexpr int kLines[3][4] = {{40, 60, 200, 60}, {260, 40, 260, 200}, {60, 220, 200, 220}};
int g_lines[3];

void buildDrawing() {
  for (int i = 0; i < 3; ++i) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    frametest::clientToModel(kLines[i][0], kLines[i][1], x1, y1);
    frametest::clientToModel(kLines[i][2], kLines[i][3], x2, y2);
    g_lines[i] = yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
  }
}

void reportLive(const std::string& when) {
  std::string live;
  for (int line : g_lines) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(line, p1, p2);
    live += p1 > 0 ? '1' : '0';
  }
  report(when, live);
}

void clickMiddleOf(int i) {
  yv::test::clickInDrawingWindow((kLines[i][0] + kLines[i][2]) / 2,
                                 (kLines[i][1] + kLines[i][3]) / 2);
}

void pickTwoAndEnd() {
  clickMiddleOf(0);
  clickMiddleOf(1);
  yv::test::clickInDrawingWindow(150, 150, kRightButton);
}

class LineDeleteRun : public frametest::ProgramRunBase {};

TEST_F(LineDeleteRun, TwoClickedLinesAreDeletedAndUndoGivesThemBack) {
  static constexpr frametest::Delete_Run_Steps kSteps{kLineDelete, buildDrawing, pickTwoAndEnd,
                                                      reportLive};
  EXPECT_EXIT(run({"yorvane"}, [] { frametest::scriptDeleteThenUndoTwice(kSteps); }),
              ExitedWithCode(0), "");
  // Both clicked lines are gone; each undo gives one back.
  frametest::expectStages(reported(), {"111", "001", "011", "111"});
}

}  // namespace
