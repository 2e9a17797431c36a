// Curve > Delete in the running program, headless: two curves of a small
// drawing are clicked and the right button ends the command; both are gone
// from the store, and Edit > Undo twice gives them back. A polyline is
// taken by a click on its arc piece, far from the piece's chord. The run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/curve_words.h"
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

// A half turn below the chord from client (100, 150) to (220, 150) about
// (160, 150), a polyline of one arc piece, and a straight polyline beside it.
int g_arcCurves[2];

void buildArcDrawing() {
  double x = 0, y = 0;
  auto point = [&](int cx, int cy) {
    frametest::clientToModel(cx, cy, x, y);
    return yv::test::makePoint(x, y);
  };
  const int start = point(100, 150), end = point(220, 150), centre = point(160, 150);
  g_arcCurves[0] = yv::test::makeCurve({start, yv::curve_words::kArcEndBase + end, centre});
  g_arcCurves[1] = yv::test::makeCurve({point(40, 320), point(300, 320)});
}

void reportArcLive(const std::string& when) {
  std::string live;
  for (int n : g_arcCurves) {
    Load_Curve(n);
    live += Current.curve.rec.w[yv::curve::kStyle] != yv::curve::kFree ? '1' : '0';
  }
  report(when, live);
}

void pickArcAndEnd() {
  yv::test::clickInDrawingWindow(160, 210);  // the bottom of the arc
  yv::test::clickInDrawingWindow(170, 320);  // the straight polyline
  yv::test::clickInDrawingWindow(150, 100, kRightButton);
}

TEST_F(CurveDeleteRun, AClickOnAnArcPieceTakesItsCurve) {
  static constexpr frametest::Delete_Run_Steps kSteps{kCurveDelete, buildArcDrawing, pickArcAndEnd,
                                                      reportArcLive};
  EXPECT_EXIT(run({"yorvane"}, [] { frametest::scriptDeleteThenUndoTwice(kSteps); }),
              ExitedWithCode(0), "");
  // Each undo gives one back, the straight one first.
  frametest::expectStages(reported(), {"11", "00", "01", "11"});
}

}  // namespace
