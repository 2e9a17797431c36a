// Curve > Delete in the running program, headless: two curves of a small
// drawing are clicked and the right button ends the command; both are gone
// from the store, and Edit > Undo twice gives them back. The run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "gui/drawing_test_input.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kCurveDelete = 335;
constexpr int kRightButton = 2;

// Client points of three curves of two pieces each; the first two are
// clicked at the middle of their first piece.
constexpr int kCurves[3][6] = {
    {40, 60, 200, 60, 200, 120}, {260, 40, 260, 200, 320, 200}, {60, 240, 200, 240, 200, 300}};
int g_curves[3];

void buildDrawing() {
  for (int i = 0; i < 3; ++i) {
    std::vector<int> points;
    for (int k = 0; k < 6; k += 2) {
      double x = 0, y = 0;
      frametest::clientToModel(kCurves[i][k], kCurves[i][k + 1], x, y);
      points.push_back(yv::test::makePoint(x, y));
    }
    g_curves[i] = yv::test::makeCurve(points);
  }
}

void reportLive(const std::string& when) {
  std::string live;
  for (int n : g_curves) {
    Load_Curve(n);
    live += Current.curve.rec.w[yv::curve::kStyle] != yv::curve::kFree ? '1' : '0';
  }
  report(when, live);
}

void clickFirstPieceOf(int i) {
  yv::test::clickInDrawingWindow((kCurves[i][0] + kCurves[i][2]) / 2,
                                 (kCurves[i][1] + kCurves[i][3]) / 2);
}

void pickTwoAndEnd() {
  clickFirstPieceOf(0);
  clickFirstPieceOf(1);
  yv::test::clickInDrawingWindow(150, 150, kRightButton);
}

class CurveDeleteRun : public frametest::ProgramRunBase {};

TEST_F(CurveDeleteRun, TwoClickedCurvesAreDeletedAndUndoGivesThemBack) {
  static constexpr frametest::Delete_Run_Steps kSteps{kCurveDelete, buildDrawing, pickTwoAndEnd,
                                                      reportLive};
  EXPECT_EXIT(run({"yorvane"}, [] { frametest::scriptDeleteThenUndoTwice(kSteps); }),
              ExitedWithCode(0), "");
  // Both clicked curves are gone; each undo gives one back.
  frametest::expectStages(reported(), {"111", "001", "011", "111"});
}

}  // namespace
