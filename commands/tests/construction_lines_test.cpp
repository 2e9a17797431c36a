// Construction lines: the twelve kinds, each through a position as a
// practically infinite line or as a segment between the feet of two further
// positions; the kept angle and distance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "commands/tests/line_fixture.h"
#include "console/typed_input.h"
#include "database/tests/entity_makers.h"
#include "graphics/input_state.h"

namespace {

using linetest::Ends;
using linetest::LineCommandTest;
using namespace yv::test;

struct KindRow {
  int kind;
  std::vector<std::string> typed;
  std::vector<std::pair<double, double>> clicks;  // left clicks, then the cancels
  int cancels;
  bool adds;
  Ends line;  // for the infinite form: the point and the unit direction
};

class ConstructionKinds : public LineCommandTest, public ::testing::WithParamInterface<KindRow> {
 protected:
  void SetUp() override {
    LineCommandTest::SetUp();
    makeLine(makePoint(20, 20), makePoint(150, 20));  // the reference line, picked at (60, 20)
  }
};

constexpr double kSqrtHalf = 0.70710678118654752;

TEST_P(ConstructionKinds, TheKindAddsItsLineThroughThePosition) {
  const KindRow& r = GetParam();
  for (const std::string& t : r.typed) yv::test::answerInDialog(t);
  // The angle or distance is asked again for the next line: the user ends there.
  if (!r.typed.empty()) yv::test::clickInDialog(yv::prompt_form::kCancel);
  for (const auto& [x, y] : r.clicks) clickAt(x, y);
  for (int i = 0; i < r.cancels; ++i) cancel();
  double angle = 45.0;
  Construction_Lines(r.kind, angle);
  Clear_Input_Rings();
  const std::vector<int> added = lines();
  if (!r.adds) {
    EXPECT_EQ(added.size(), 1u) << "only the reference line";
    return;
  }
  ASSERT_EQ(added.size(), 2u);
  if (r.kind % 2 == 1) {
    expectEnds(added.back(), r.line);
    return;
  }
  // Infinite form: from P - L u to P + L u, L twice the coordinate limit.
  const double length = 2.0 * yv::coordinateLimit();
  const Ends& pu = r.line;
  expectEnds(added.back(),
             {pu.x1 - length * pu.x2, pu.y1 - length * pu.y2, pu.x1 + length * pu.x2,
              pu.y1 + length * pu.y2},
             1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConstructionKinds,
    ::testing::Values(
        KindRow{1, {}, {{30, 40}, {50, 70}, {100, 10}}, 1, true, {50, 40, 100, 40}},
        KindRow{2, {}, {{3, 4}}, 1, true, {3, 4, -1, 0}},
        KindRow{3, {}, {{30, 40}, {50, 70}, {60, 10}}, 1, true, {30, 70, 30, 10}},
        KindRow{4, {}, {{30, 40}}, 1, true, {30, 40, 0, 1}},
        KindRow{5, {}, {{30, 40}}, 0, false, {}}, KindRow{6, {}, {{30, 40}}, 0, false, {}},
        KindRow{7, {"90"}, {{30, 40}, {50, 70}, {60, 10}}, 1, true, {30, 70, 30, 10}},
        KindRow{8, {""}, {{30, 40}}, 1, true, {30, 40, kSqrtHalf, kSqrtHalf}},
        KindRow{9, {}, {{60, 20}, {30, 40}, {50, 70}, {90, 10}}, 1, true, {50, 40, 90, 40}},
        KindRow{10, {}, {{60, 20}, {30, 40}}, 1, true, {30, 40, 1, 0}},
        // At distance 10 from the reference, on the side of a position 3
        // units from it.
        KindRow{11, {"10"}, {{60, 20}, {60, 23}, {40, 50}, {90, 0}}, 2, true, {40, 30, 90, 30}},
        KindRow{12, {""}, {{60, 20}, {60, 15}}, 2, true, {60, 10, 1, 0}},
        // Answers that do not read are asked again.
        KindRow{
            11, {"abc", "10"}, {{60, 20}, {60, 23}, {40, 50}, {90, 0}}, 2, true, {40, 30, 90, 30}},
        KindRow{7, {"x", "90"}, {{30, 40}, {50, 70}, {60, 10}}, 1, true, {30, 70, 30, 10}}));

TEST_F(LineCommandTest, TheTypedAngleAndDistanceAreKeptForTheNextRun) {
  makeLine(makePoint(20, 20), makePoint(150, 20));
  yv::test::answerInDialog("30");
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the next angle
  clickAt(30, 40);
  cancel();
  double angle = 45.0;
  Construction_Lines(8, angle);
  EXPECT_EQ(angle, 30.0);
  yv::test::answerInDialog("25");
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // the next distance
  clickAt(60, 20);
  clickAt(60, 60);
  cancel();
  cancel();
  Construction_Lines(12, angle);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Construction_Lines_Settings.distance, 25.0);
  const Ends e = ends(lines().back());
  EXPECT_NEAR(e.y1, 45.0, 1e-6);
  EXPECT_NEAR(e.y2, 45.0, 1e-6);
  Clear_Input_Rings();
}

TEST_F(LineCommandTest, ASegmentCancelledAtItsSecondFootLeavesNoPoint) {
  clickAt(30, 40);
  clickAt(50, 70);
  cancel();  // at the second foot: the line is asked again
  cancel();  // at its position: the kind ends
  double angle = 45.0;
  Construction_Lines(1, angle);
  EXPECT_EQ(lineCount(), 0);
  EXPECT_EQ(pointCount(), 0);
}

TEST_F(LineCommandTest, AKindOutsideTheTableAddsNothing) {
  for (int kind : {0, 13, -2}) {
    double angle = 45.0;
    Construction_Lines(kind, angle);
  }
  EXPECT_EQ(lineCount(), 0);
}

TEST_F(LineCommandTest, TheOptionDialogRunsAConstructionKindAndShowsItselfAgain) {
  yv::test::clickInDialog(10);  // item 10: kind 1
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  clickAt(30, 40);
  clickAt(50, 70);
  clickAt(100, 10);
  cancel();
  int mode = 2, fromXAxis = 0;
  Add_Lines_Command(mode, fromXAxis);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  ASSERT_EQ(lines().size(), 1u);
  expectEnds(lines()[0], {50, 40, 100, 40});
}

}  // namespace
