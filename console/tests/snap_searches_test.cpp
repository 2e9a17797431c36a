// The snap searches on symbols and curves: the snap candidates a drawer
// collects and the user's choice among them, and the crossings of a line or
// a circle with a curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/point_prompts.h"
#include "console/snap_candidate_choice.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entity_class.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "display/curve_crossings.h"
#include "display/snap_candidates.h"
#include "symbols/text_pen_output.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kNotOnLevel = 486;

class SnapCandidates : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    startDialogs();
  }
  static const Snap_Candidate_Collection_Record& kept() { return Snap_Candidate_Collection; }
};

TEST_F(SnapCandidates, AreKeptNearestFirstWithinTheRadiusAndOnceEach) {
  Start_Snap_Candidates(50, 50, 10);
  Record_Snap_Candidate(58, 50, 0);
  Record_Snap_Candidate(51, 50, 0);
  Record_Snap_Candidate(70, 50, 0);  // outside the radius
  Record_Snap_Candidate(51, 50, 0);  // the same place again
  Record_Snap_Candidate(50, 46, 0);
  ASSERT_EQ(kept().count, 3);
  const double expected[3] = {51, 50, 58};
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(kept().x[i], expected[i]) << i;
  EXPECT_DOUBLE_EQ(kept().bestDistance, 1.0);
  Stop_Snap_Candidates();
  Record_Snap_Candidate(50, 50, 0);
  EXPECT_EQ(kept().count, 3) << "nothing is kept while off";
}

TEST_F(SnapCandidates, AFullCollectionDropsTheFarthestAndTheSingleSettingKeepsOne) {
  Start_Snap_Candidates(0, 0, 100);
  for (int i = 30; i >= 1; --i) Record_Snap_Candidate(i, 0, 0);
  ASSERT_EQ(kept().count, snap_candidates::kMax);
  EXPECT_DOUBLE_EQ(kept().x[0], 1.0);
  EXPECT_DOUBLE_EQ(kept().x[snap_candidates::kMax - 1], 20.0);
  Snap_Candidate_Collection.singleCandidate = 1;
  Start_Snap_Candidates(0, 0, 100);
  for (const double x : {5.0, 3.0, 9.0}) Record_Snap_Candidate(x, 0, 0);
  ASSERT_EQ(kept().count, 1);
  EXPECT_DOUBLE_EQ(kept().x[0], 3.0);
}

struct Choice_Case {
  const char* name;
  std::vector<int> controls;  // the answers to the questions, in turn
  int taken;                  // -1 none
  int asked;                  // the questions answered
};
class CandidateChoice : public SnapCandidates, public ::testing::WithParamInterface<Choice_Case> {};

TEST_P(CandidateChoice, OffersEachCandidateInTurn) {
  Start_Snap_Candidates(0, 0, 100);
  for (const double x : {1.0, 2.0, 3.0}) Record_Snap_Candidate(x, 0, 0);
  for (int c : GetParam().controls) yv::test::clickInDialog(c);
  EXPECT_EQ(chooseSnapCandidate(), GetParam().taken);
  EXPECT_EQ(yv::test::dialogStepsLeft(),
            static_cast<int>(GetParam().controls.size()) - GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CandidateChoice,
    ::testing::Values(
        Choice_Case{
            "NoToAll", {yv::prompt_form::kNo, yv::prompt_form::kNo, yv::prompt_form::kNo}, -1, 3},
        Choice_Case{"YesToTheSecond",
                    {yv::prompt_form::kNo, yv::prompt_form::kOk, yv::prompt_form::kNo},
                    1,
                    2},
        Choice_Case{"CancelAtTheFirst", {yv::prompt_form::kCancel, yv::prompt_form::kOk}, -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnapCandidates, OneCandidateIsTakenWithoutAQuestion) {
  Start_Snap_Candidates(0, 0, 100);
  Record_Snap_Candidate(4, 0, 0);
  yv::test::clickInDialog(yv::prompt_form::kNo);
  EXPECT_EQ(chooseSnapCandidate(), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 1) << "no question was asked";
}

// Symbols are drawn without their snap points yet: nothing is offered and
// the collection is off afterwards.
TEST_F(SnapCandidates, ASymbolWithoutCandidatesGivesNoPoint) {
  const int symbol = makeSymbol(0);
  const int points = Drawing_Counts.inUse(kPointClass);
  double x = 1, y = 2, z = 0;
  int number = -1;
  Symbol_Snap_Point(symbol, x, y, z, number);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(kept().on, 0);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), points);
}

// While only stroke ends are collected, the text drawer's other points (arc
// chords, box corners) are not offered; the setting outlives a new start.
TEST_F(SnapCandidates, OnlyStrokeEndsAreOfferedWhenAsked) {
  Snap_Candidate_Collection.strokeEndsOnly = 1;
  Start_Snap_Candidates(0, 0, 100);
  Text_Snap_Point(3, 0, 0);
  EXPECT_EQ(kept().count, 0);
  Text_Stroke_End(4, 0, 0);
  ASSERT_EQ(kept().count, 1);
  EXPECT_DOUBLE_EQ(kept().x[0], 4.0);
  Snap_Candidate_Collection.strokeEndsOnly = 0;
  Start_Snap_Candidates(0, 0, 100);
  Text_Snap_Point(3, 0, 0);
  EXPECT_EQ(kept().count, 1);
  Stop_Snap_Candidates();
}

TEST_F(SnapCandidates, AStrokeEndSearchWithNothingNearGivesPointZeroAndEndsTheSetting) {
  const int symbol = makeSymbol(0);
  const int points = Drawing_Counts.inUse(kPointClass);
  int number = -1;
  Store_Symbol_Stroke_Point(symbol, 1, 2, 0, number);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(kept().on, 0);
  EXPECT_EQ(kept().strokeEndsOnly, 0);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), points);
}

// A zigzag curve (0, 0) - (50, 50) - (100, 0) and lines across it.
class CurveCrossings : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    curve_ = makeCurve({makePoint(0, 0), makePoint(50, 50), makePoint(100, 0)});
    once_ = makeLine(makePoint(10, -10), makePoint(10, 30));
    twice_ = makeLine(makePoint(-10, 20), makePoint(110, 20));
    never_ = makeLine(makePoint(-10, 80), makePoint(110, 80));
    raised_ = makeLine(makePoint(-10, 20, 5), makePoint(110, 20, 5));
  }
  void cross(int line, double px, double py) {
    x_ = px;
    y_ = py;
    z_ = 0;
    double e[6];
    Line_Curve_Intersection(line, e[0], e[1], e[2], e[3], e[4], e[5], curve_, x_, y_, z_, failed_);
  }
  int curve_ = 0, once_ = 0, twice_ = 0, never_ = 0, raised_ = 0;
  double x_ = 0, y_ = 0, z_ = 0;
  int failed_ = -1;
};

TEST_F(CurveCrossings, ALineCrossingOnceNeedsNoChoice) {
  cross(once_, 0, 0);
  EXPECT_EQ(failed_, 0);
  EXPECT_NEAR(x_, 10.0, 1e-9);
  EXPECT_NEAR(y_, 10.0, 1e-9);
  EXPECT_EQ(Curve_Crossing_Collection.mode, curve_crossings::kOff);
}

TEST_F(CurveCrossings, OfTwoCrossingsANegativeLineTakesTheNearestToThePosition) {
  cross(-twice_, 85, 25);
  EXPECT_EQ(failed_, 0);
  EXPECT_NEAR(x_, 80.0, 1e-9);
  EXPECT_NEAR(y_, 20.0, 1e-9);
}

TEST_F(CurveCrossings, OfTwoCrossingsTheUserPointsAtOne) {
  script({clickStep(22, 18)});
  cross(twice_, 85, 25);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(failed_, 0);
  EXPECT_NEAR(x_, 20.0, 1e-9);
  EXPECT_NEAR(y_, 20.0, 1e-9);
}

TEST_F(CurveCrossings, NoCrossingACancelOrALineOffTheLevelFail) {
  cross(never_, 50, 80);
  EXPECT_EQ(failed_, 1);
  script({clickStep(0, 0, kRight)});
  cross(twice_, 85, 25);
  EXPECT_EQ(failed_, 1);
  // A polyline is met in the view; a curve in a plane of its own (here a
  // Bezier curve) only by lines on its level.
  Load_Curve(curve_);
  Current.curve.rec.w[curve::kKind] = 2;
  Put_Curve(curve_);
  cross(raised_, 85, 25);
  EXPECT_EQ(failed_, 1);
  EXPECT_EQ(timesShown(kNotOnLevel), 1);
}

TEST_F(CurveCrossings, ACircleCrossingNearestThePosition) {
  double x = 75, y = 5, z = 0;
  int failed = -1;
  // Radius 40 about (50, 0) meets each leg twice; of the four crossings
  // the lower one on the second leg is nearest.
  Circle_Curve_Intersection(50, 0, 0, 40, curve_, x, y, z, failed);
  EXPECT_EQ(failed, 0);
  EXPECT_NEAR(x, 75.0 + std::sqrt(700.0) / 2.0, 1e-9);
  EXPECT_NEAR(y, 25.0 - std::sqrt(700.0) / 2.0, 1e-9);
  Circle_Curve_Intersection(50, 0, 0, 80, curve_, x, y, z, failed);
  EXPECT_EQ(failed, 1) << "the circle passes round the curve";
}

}  // namespace
