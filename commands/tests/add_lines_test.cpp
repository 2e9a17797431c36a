// Add Lines: a line from each point to the next, each its own undo step;
// merging onto existing points, offsets, relative placements, angle steps
// and the typed chain.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "commands/drag_echoes.h"
#include "commands/tests/line_fixture.h"
#include "database/journal.h"
#include "geometry/drawing_scale.h"
#include "database/tests/entity_makers.h"
#include "graphics/input_state.h"
#include "gui/dlg_table.h"

namespace {

using linetest::Ends;
using linetest::LineCommandTest;
using namespace yv::test;

class AddLines : public LineCommandTest {
 protected:
  void run(int mode, int fromXAxis = 0) { Add_Lines_Command(mode, fromXAxis); }
};

TEST_F(AddLines, ThreeClicksGiveTwoLinesSharingTheMiddlePointEachItsOwnUndoStep) {
  clickAt(20, 20);
  clickAt(80, 20);
  clickAt(80, 70);
  cancel();  // ends the chain
  cancel();  // ends the command
  run(1);
  const std::vector<int> added = lines();
  ASSERT_EQ(added.size(), 2u);
  expectEnds(added[0], {20, 20, 80, 20});
  expectEnds(added[1], {80, 20, 80, 70});
  int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  Get_Line_Points(added[0], a1, a2);
  Get_Line_Points(added[1], b1, b2);
  EXPECT_EQ(a2, std::abs(b1)) << "the lines share their middle point";
  EXPECT_EQ(Pen_State.commandPhase, yv::add_lines::kContextChainStart);
  Undo_Steps(1);
  EXPECT_EQ(lines(), std::vector<int>{added[0]}) << "the second line is one undo step";
  Undo_Steps(1);
  EXPECT_TRUE(lines().empty());
}

TEST_F(AddLines, ACancelRestartsTheChainAtTheNextPoint) {
  clickAt(20, 20);
  clickAt(80, 20);
  cancel();
  clickAt(20, 60);
  clickAt(80, 60);
  cancel();
  cancel();
  run(1);
  const std::vector<int> added = lines();
  ASSERT_EQ(added.size(), 2u);
  expectEnds(added[0], {20, 20, 80, 20});
  expectEnds(added[1], {20, 60, 80, 60});
}

TEST_F(AddLines, APointGivenTwiceAddsNoLine) {
  for (int merge : {1, 0}) {
    SCOPED_TRACE(merge);
    clearPickDrawing();
    Point_Switches.pointMerge = merge;
    clickAt(20, 20);
    clickAt(20, 20);
    clickAt(70, 20);
    cancel();
    cancel();
    run(1);
    ASSERT_EQ(lines().size(), 1u);
    expectEnds(lines()[0], {20, 20, 70, 20});
    EXPECT_EQ(pointCount(), 2) << "no point is left over";
  }
}

struct MergeRow {
  int merge;
  double dy;  // of the existing point from the click
  bool reused;
};

class AddLinesMerging : public AddLines, public ::testing::WithParamInterface<MergeRow> {};

TEST_P(AddLinesMerging, AClickNearAnExistingPointReusesItWhenMergingIsOn) {
  Point_Switches.pointMerge = GetParam().merge;
  const int existing = makePoint(40, 20 + GetParam().dy);
  clickAt(40, 20);
  clickAt(90, 20);
  cancel();
  cancel();
  run(1);
  ASSERT_EQ(lines().size(), 1u);
  int p1 = 0, p2 = 0;
  Get_Line_Points(lines()[0], p1, p2);
  EXPECT_EQ(std::abs(p1) == existing, GetParam().reused);
}

INSTANTIATE_TEST_SUITE_P(Table, AddLinesMerging,
                         ::testing::Values(MergeRow{1, 0.000005, true}, MergeRow{1, 0.00005, false},
                                           MergeRow{0, 0.000005, false}));

TEST_F(AddLines, OffsetsMoveTheEndsAndTheChainGoesOnFromTheClickedPoint) {
  const int from = makePoint(10, 20), to = makePoint(110, 20);
  const int pair[2] = {from, to};
  int line = 0, status = 0;
  Store_Line_Segment(pair, line, 5.0, -5.0, status);
  EXPECT_EQ(status, 0);
  expectEnds(line, {15, 20, 105, 20});
  int p1 = 0, p2 = 0;
  Get_Line_Points(line, p1, p2);
  EXPECT_NE(std::abs(p1), from) << "new end points";
  EXPECT_NE(p2, to);

  clearPickDrawing();
  Add_Lines_Settings.startOffset = 5.0;
  Add_Lines_Settings.endOffset = -5.0;
  yv::test::clickInDialog(kDlgOkId);  // draw with the offsets shown
  yv::test::clickInDialog(kDlgCancelId);
  clickAt(10, 20);
  clickAt(110, 20);
  clickAt(110, 80);
  cancel();
  cancel();
  run(2);
  ASSERT_EQ(lines().size(), 2u);
  expectEnds(lines()[0], {15, 20, 105, 20});
  expectEnds(lines()[1], {110, 25, 110, 75});
}

TEST_F(AddLines, ThePlainFormDrawsWithoutOffsets) {
  Add_Lines_Settings.startOffset = 5.0;
  clickAt(10, 20);
  clickAt(110, 20);
  cancel();
  cancel();
  run(1);
  ASSERT_EQ(lines().size(), 1u);
  expectEnds(lines()[0], {10, 20, 110, 20});
}

TEST_F(AddLines, SnappingInputTakesTheNearestExistingPoint) {
  const int existing = makePoint(50, 50);
  const double kept = Drawing_Scale_Common.displaySize;
  Drawing_Scale_Common.displaySize = 5.0;  // the snap searches this far
  yv::test::clickInDialog(yv::add_lines::kSnappingItem);
  yv::test::clickInDialog(kDlgCancelId);
  clickAt(20, 20);
  clickAt(52, 51);
  cancel();
  cancel();
  run(2);
  Drawing_Scale_Common.displaySize = kept;
  ASSERT_EQ(lines().size(), 1u);
  int p1 = 0, p2 = 0;
  Get_Line_Points(lines()[0], p1, p2);
  EXPECT_EQ(p2, existing);
  EXPECT_GE(timesShown(yv::add_lines::kSnappingMessage), 1);
}

TEST_F(AddLines, ACancelledMultiLineDialogEndsTheCommandWithTheModeOff) {
  Multi_Line_Definition.on = 1;
  yv::test::clickInDialog(kDlgCancelId);
  clickAt(20, 20);  // never read: the dialog ends the command
  run(3);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Multi_Line_Definition.on, 0);
  EXPECT_EQ(lineCount(), 0);
  EXPECT_EQ(Pen_State.commandPhase, yv::add_lines::kContextChainStart);
}

struct RelativeRow {
  int dialogItem;
  std::vector<std::string> typed;
  bool pickLine;  // the reference is the line of the scene, picked at (60, 20)
  double firstX, firstY;
  std::vector<std::pair<double, double>> before;  // ordinary points before the placement
  double sideX, sideY;
  Ends last;  // the last line added
};

class AddLinesRelative : public AddLines, public ::testing::WithParamInterface<RelativeRow> {};

TEST_P(AddLinesRelative, TheNextPointLiesAtTheTypedDistancesFromTheReference) {
  const RelativeRow& r = GetParam();
  makeLine(makePoint(20, 20), makePoint(100, 20));
  yv::test::clickInDialog(r.dialogItem);
  for (const std::string& t : r.typed) yv::test::answerInDialog(t);
  // Placed from the last segment (or placement), the next point's distances
  // are asked at once from the new one: the user cancels, ending the chain.
  if (!r.pickLine) yv::test::clickInDialog(yv::prompt_form::kCancel);
  yv::test::clickInDialog(kDlgCancelId);  // the dialog shown again
  clickAt(r.firstX, r.firstY);
  for (const auto& [x, y] : r.before) clickAt(x, y);
  if (r.pickLine) clickAt(60, 20);
  clickAt(r.sideX, r.sideY);
  cancel();
  cancel();
  run(2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  ASSERT_GE(lines().size(), 2u);
  expectEnds(lines().back(), r.last);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddLinesRelative,
    ::testing::Values(
        // Mode 1: distance 10 at 90 degrees from the picked line, from the
        // current point, on the side shown; a typed answer that does not
        // read is asked again (a plain name would be a variable, asked for).
        RelativeRow{5, {"a$c", "10,90"}, true, 20, 20, {}, 30, 60, {20, 20, 20, 30}},
        // Mode 2 takes an ordinary point first, then measures back along
        // the last segment.
        RelativeRow{6, {"10,90"}, false, 20, 50, {{60, 50}}, 60, 80, {60, 50, 60, 60}},
        // Mode 3: 30 along the picked line, 10 across, below it.
        RelativeRow{7, {"30,10"}, true, 20, 20, {}, 50, 5, {20, 20, 50, 10}},
        // Mode 4: 15 back along the last segment, 10 across, below it.
        RelativeRow{8, {"15,10"}, false, 20, 50, {{60, 50}}, 45, 20, {60, 50, 45, 40}},
        // Mode 5: from the last segment's start towards its end.
        RelativeRow{9, {"10,5"}, false, 20, 50, {{60, 50}}, 30, 90, {60, 50, 30, 55}}));

TEST_F(AddLines, AReferenceLineNotThroughTheCurrentPointIsAskedAgain) {
  makeLine(makePoint(20, 20), makePoint(100, 20));
  makeLine(makePoint(20, 70), makePoint(100, 70));
  yv::test::clickInDialog(5);
  yv::test::answerInDialog("10,90");
  yv::test::clickInDialog(kDlgCancelId);
  clickAt(20, 20);
  clickAt(60, 70);  // not through the current point
  clickAt(60, 20);
  clickAt(30, 60);
  cancel();
  cancel();
  run(2);
  EXPECT_GE(timesShown(yv::add_lines::kNotOnLineMessage), 1);
  expectEnds(lines().back(), {20, 20, 20, 30});
}

struct SnapRow {
  double increment, reference;  // degrees
  double x, y;                  // from the base (0, 0)
  double snapped;               // degrees
};

class AngleSteps : public ::testing::TestWithParam<SnapRow> {};

TEST_P(AngleSteps, AFreePointTurnsToTheNearestStepKeepingItsDistance) {
  const SnapRow& r = GetParam();
  constexpr double kDegree = 3.141592653589793 / 180.0;
  double x = 10 + r.x, y = 20 + r.y;
  Snap_Angle_Increment(10, 20, x, y, r.increment, r.reference * kDegree, 0);
  const double length = std::hypot(r.x, r.y);
  EXPECT_NEAR(x, 10 + length * std::cos(r.snapped * kDegree), 1e-9);
  EXPECT_NEAR(y, 20 + length * std::sin(r.snapped * kDegree), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AngleSteps,
    ::testing::Values(SnapRow{90, 0, 40, 23.094010767585, 0},  // 30 degrees
                      SnapRow{90, 0, 10, 40, 90},
                      SnapRow{90, 0, -10, 10, 180},  // a half step: away
                      SnapRow{-90, 0, -10, -10, -180}, SnapRow{30, 0, 10, -5, -30},
                      SnapRow{90, 45, 40, 10, 45}, SnapRow{1e-21, 0, 40, 23.094010767585, 30},
                      // From a reference across 180 degrees: the
                      // short way round.
                      SnapRow{50, 170, -39.392310120488, -6.945927106677, 170},
                      SnapRow{50, -170, -39.392310120488, 6.945927106677, -170}));

TEST_F(AddLines, AngleStepsFromTheXAxisShowTheSnappedAngle) {
  Multi_Line_Definition.angleIncrement = 90;
  clickAt(20, 20);
  clickAt(60, 43);  // about 30 degrees
  cancel();
  cancel();
  run(1, 1);
  ASSERT_EQ(lines().size(), 1u);
  const double length = std::hypot(40.0, 23.0);
  expectEnds(lines()[0], {20, 20, 20 + length, 20});
  EXPECT_GE(timesShown(yv::add_lines::kSnappedMessage), 1);
}

TEST_F(AddLines, AngleStepsFromAPickedReferenceLine) {
  makeLine(makePoint(100, 10), makePoint(150, 60));  // at 45 degrees
  Multi_Line_Definition.angleIncrement = 90;
  clickAt(20, 20);
  clickAt(125, 35);  // the reference line, picked before the segment
  clickAt(60, 30);   // 14 degrees: 31 from the reference, snapped onto it
  cancel();          // the next reference pick restarts the chain
  cancel();
  run(1, 0);
  ASSERT_EQ(lines().size(), 2u);
  const double length = std::hypot(40.0, 10.0) / std::sqrt(2.0);
  expectEnds(lines()[1], {20, 20, 20 + length, 20 + length});
}

TEST_F(AddLines, ACancelledAngleQuestionKeepsThePreviousStepAndStillDraws) {
  Misc_Options.InlineAngleConstraint = 45;
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the angle question cancelled
  clickAt(20, 20);
  clickAt(60, 25);
  cancel();
  cancel();
  int fromXAxis = 1;
  Angle_Constraint_Lines(fromXAxis);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Misc_Options.InlineAngleConstraint, 45);
  ASSERT_EQ(lines().size(), 1u);
  expectEnds(lines()[0], {20, 20, 20 + std::hypot(40.0, 5.0), 20});
  EXPECT_EQ(Multi_Line_Definition.angleIncrement, 0.0);
}

TEST_F(AddLines, AnAnsweredAngleQuestionBecomesTheKeptStep) {
  yv::test::answerInDialog("30");
  clickAt(20, 20);
  clickAt(60, 42);  // about 29 degrees
  cancel();
  cancel();
  int fromXAxis = 1;
  Angle_Constraint_Lines(fromXAxis);
  EXPECT_EQ(Misc_Options.InlineAngleConstraint, 30);
  std::ifstream in(iniFile());
  const std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(ini.find("InlineAngleConstraint=30"), std::string::npos) << ini;
  ASSERT_EQ(lines().size(), 1u);
  const double length = std::hypot(40.0, 22.0);
  expectEnds(lines()[0],
             {20, 20, 20 + length * std::cos(3.141592653589793 / 6),
              20 + length * std::sin(3.141592653589793 / 6)},
             1e-6);
}

TEST_F(AddLines, TheTypedChainAddsLinesAndAnMAnswerMovesWithoutOne) {
  Drawing_Counts.stateWord(24) = 1;
  for (const char* t : {"10,10", "50,10", "M50,50", "90,50"}) yv::test::answerInDialog(t);
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the next point: the chain ends
  cancel();                                           // for a point input that reads the cursor
  run(1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "every point was typed";
  ASSERT_EQ(lines().size(), 2u);
  expectEnds(lines()[0], {10, 10, 50, 10});
  expectEnds(lines()[1], {50, 50, 90, 50});
  Clear_Input_Rings();
}

}  // namespace
