/*
 * Checks the searches that turn a position into a point number, and the test of a position against
 * the selection frame. The search tests make a few points and lines, set the band, tolerance or
 * drag state, and compare the number found, where 0 means none; some also count the messages
 * shown. When several points coincide the search asks which one is meant, and a playing macro
 * supplies the answers. The frame tests make no entities and work on Selection_State alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/macro_state.h"
#include "database/candidate_flash.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/nearest_point.h"
#include "database/point_operations.h"
#include "database/selection_state.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/pick_messages.h"

namespace {

using namespace yv::test;

class PointSearch : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    yv::resetLayerTable();
    yv::resetPenTables();
    usePromptFile();
  }
  // The point found near (x, y) with the window factor, word 0 the band.
  static int nearest(double x, double y, int band = 0, float factor = 1.0f, int leaveOut = 0) {
    // The band is written on each call, so one left by an earlier search cannot affect this one.
    Pick_Candidate_List.w[0] = band;
    double z = 0;
    // The same variable goes in as the point to leave out and comes back as the result; 0 leaves
    // none out.
    int found = leaveOut;
    Find_Nearest_Point(x, y, z, found, factor);
    return found;
  }
  // A playing macro gives these flash answers in turn.
  static void macroAnswers(const std::vector<int>& answers) {
    yv::startPlayback({});
    // The third number of each key is the answer: 1 takes the point offered, 2 passes on to the
    // next, 4 ends the choice with no point.
    for (int a : answers) yv::queueMacroKey({0, 0, a, 0});
  }
};

TEST_F(PointSearch, TheNearestPointIsTakenAndBecomesThePickPosition) {
  const int a = makePoint(0.2, 0.1);
  makePoint(0.9, 0);
  makePoint(3, 3);
  double x = 0, y = 0, z = 0;
  int found = 0;
  Pick_Candidate_List.w[0] = 0;
  Find_Nearest_Point(x, y, z, found, 1.0f);
  EXPECT_EQ(found, a);
  // The position goes in as (0, 0) and comes back as that of the point found, so callers must not
  // expect their own values to survive.
  EXPECT_DOUBLE_EQ(x, 0.2);
  EXPECT_DOUBLE_EQ(y, 0.1);
  EXPECT_DOUBLE_EQ(Last_Point_Common.x, 0.2);
  // From here (3, 3) is 1.2 away on both axes and (0.9, 0) is 1.8 away in y.
  EXPECT_EQ(nearest(1.8, 1.8), 0) << "nothing within the window";
}

struct BandCase {
  const char* name;
  int band;
  bool lineUser, curveUser;
  bool found;
};

class PointBands : public PointSearch, public ::testing::WithParamInterface<BandCase> {};

// The second point lies at (5, 5), far from the search position, so a result can only be p, and a
// miss only comes from the band.
TEST_P(PointBands, APointCountsOnlyWhenItsBandUsesIt) {
  const BandCase& c = GetParam();
  const int p = makePoint(1, 1);
  const int q = makePoint(5, 5);
  if (c.lineUser) makeLine(p, q);
  if (c.curveUser) makeCurve({p, q});
  EXPECT_EQ(nearest(1.1, 1.1, c.band), c.found ? p : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, PointBands,
                         ::testing::Values(BandCase{"AnyBandFreePoint", 0, false, false, true},
                                           BandCase{"AnyBandLinePoint", 0, true, false, true},
                                           BandCase{"PlaneBandLineOnly", 3, true, false, false},
                                           BandCase{"CurveBandCurvePoint", 1, false, true, true},
                                           BandCase{"CurveBandLineOnly", 1, true, false, false},
                                           BandCase{"CircleBandFreePoint", 4, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointSearch, NoPointOfTheCurveBandSaysSo) {
  makePoint(1, 1);
  // The search stands exactly on the point, so distance cannot be the cause of the miss.
  EXPECT_EQ(nearest(1, 1, yv::pick::kCurvePointBand), 0);
  EXPECT_EQ(linesWithMessage(yv::pick::kNoPointMessage), 1);
}

TEST_F(PointSearch, APointWhoseUsersAreAllHiddenIsPassedOver) {
  const int p = makePoint(1, 1);
  const int q = makePoint(6, 6);
  const int l = makeLine(p, q);
  EXPECT_EQ(nearest(1, 1), p);
  // A negative first point number marks the line. The point itself is untouched, but its only user
  // is now hidden, so the same search that found it a moment ago passes it over.
  Put_Line_Points(l, -p, q);  // the line is marked: hidden
  EXPECT_EQ(nearest(1, 1), 0);
}

TEST_F(PointSearch, TheDraggedPointAndTheGivenPointAreLeftOut) {
  const int a = makePoint(1, 1);
  const int b = makePoint(1.3, 1);
  EXPECT_EQ(nearest(1, 1), a);
  Point_Drag.point = a;
  EXPECT_EQ(nearest(1, 1), b);
  // Cleared before the next search, so that there a is left out only because it is the number
  // given.
  Point_Drag.point = 0;
  EXPECT_EQ(nearest(1, 1, 0, 1.0f, a), b);
}

// Each point offered shows its coordinates once, so offered also counts how far the choice went:
// answers 2, 1 show two and take the second, while 4 stops after one.
struct CoincidentCase {
  const char* name;
  std::vector<int> answers;
  int expected;  // 0 none, 1 the first offered, 2 the second
  int offered;   // coordinates shown
};

class CoincidentPoints : public PointSearch,
                         public ::testing::WithParamInterface<CoincidentCase> {};

TEST_P(CoincidentPoints, AreOfferedInTurnWithTheirCoordinates) {
  const CoincidentCase& c = GetParam();
  const int low = makePoint(2, 2);
  const int high = makePoint(2, 2);
  makeLine(low, makePoint(4, 4));
  makeLine(high, makePoint(5, 4));
  macroAnswers(c.answers);
  const int found = nearest(2.2, 2.1);
  // The case's number is an index into this list, so 1 means high, the point made last, and 2
  // means low.
  const int expected[] = {0, high, low};  // the highest number is offered first
  EXPECT_EQ(found, expected[c.expected]);
  EXPECT_EQ(linesWithMessage(yv::pick::kCoincidentCountMessage), 1);
  EXPECT_EQ(linesWithMessage(yv::pick::kPointCoordinatesMessage), c.offered);
}

INSTANTIATE_TEST_SUITE_P(Table, CoincidentPoints,
                         ::testing::Values(CoincidentCase{"FirstAccepted", {1}, 1, 1},
                                           CoincidentCase{"SecondAccepted", {2, 1}, 2, 2},
                                           CoincidentCase{"BothPassedOver", {2, 2}, 0, 2},
                                           CoincidentCase{"Cancelled", {4}, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointSearch, PointsFurtherThanHalfThePickSizeFromTheNearestAreNotOffered) {
  const int a = makePoint(1, 1);
  // This point is 0.6 from the search position but 0.7 from the nearest point, so no choice is
  // offered and no macro answer is needed.
  makePoint(1.7, 1);
  EXPECT_EQ(nearest(1.1, 1), a);
  EXPECT_EQ(linesWithMessage(yv::pick::kCoincidentCountMessage), 0);
}

TEST_F(PointSearch, MoreThanTheCandidateLimitStopsTheScanWithItsMessage) {
  // The <= makes one point more than the limit. They lie 0.001 apart, so they are close enough
  // together to be candidates at once.
  for (int i = 0; i <= yv::pick::kMaxCandidates; ++i) makePoint(0.001 * i, 0);
  macroAnswers({1});
  const int found = nearest(-0.5, 0);
  // The points gathered before the scan stopped are still offered, and the single answer takes
  // one; which one is left open here.
  EXPECT_NE(found, 0);
  EXPECT_EQ(linesWithMessage(yv::pick::kTooManyMessage), 1);
}

TEST_F(PointSearch, AFixedMergeToleranceTakesTheHighestNearPointNotTheNearest) {
  const int nearer = makePoint(0.1, 0, 0);
  const int farther = makePoint(0.4, 0, 0);
  double x = 0, y = 0, z = 0;
  int found = 0;
  Find_Merge_Point(x, y, z, found, 1.0);
  EXPECT_EQ(found, nearer);
  // With 0.5 both points, at 0.1 and 0.4, are within reach and the one made later wins. With 0.05
  // below neither is, although the factor of 1.0 found the nearer one at first.
  Set_Merge_Tolerance(0.5);
  // The search writes the found position back into x, y and z, so they are set to the origin again
  // before each new call.
  x = y = z = 0;
  Find_Merge_Point(x, y, z, found, 1.0);
  EXPECT_EQ(found, farther);
  EXPECT_DOUBLE_EQ(x, 0.4);
  Set_Merge_Tolerance(0.05);
  x = y = z = 0;
  Find_Merge_Point(x, y, z, found, 1.0);
  EXPECT_EQ(found, 0) << "the fixed tolerance replaces the factor";
  // The tolerance outlives the call that sets it, so it goes back to 0, which means no fixed
  // tolerance. A failed EXPECT does not leave the test, so this line is still reached.
  Set_Merge_Tolerance(0);
}

TEST_F(PointSearch, AFixedMergeToleranceTakesEvenAPointWhoseUsersAreHidden) {
  const int p = makePoint(0.1, 0);
  const int q = makePoint(9, 9);
  const int l = makeLine(p, q);
  Put_Line_Points(l, -p, q);
  double x = 0, y = 0, z = 0;
  int found = 0;
  Find_Merge_Point(x, y, z, found, 1.0);
  EXPECT_EQ(found, 0);
  Set_Merge_Tolerance(0.5);
  x = y = z = 0;
  Find_Merge_Point(x, y, z, found, 1.0);
  EXPECT_EQ(found, p);
  Set_Merge_Tolerance(0);
}

// The frame copy: a square of side 2 around the origin.
class FrameTest : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    yv::resetSelectionState();
    // Five vertices of x, y and z, the last repeating the first to close the square; fenceCount
    // below counts all five.
    Selection_State.frame = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0, -1, -1, 0};
    // The larger value comes before the smaller one for both axes.
    const double box[4] = {1, -1, 1, -1};
    std::copy(box, box + 4, Selection_State.frameBox);
    Selection_State.fenceCount = 5;
  }
};

// A result of 1 means outside. The vertex (1, 1) itself counts as outside, while (0.99, -0.99),
// just within the corner, is inside.
struct FrameCase {
  const char* name;
  double u, v;
  int outside;
};

class FramePoints : public FrameTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FramePoints, AreTestedAgainstTheFrameNotTheFence) {
  const FrameCase& c = GetParam();
  EXPECT_EQ(Point_Outside_Frame(c.u, c.v), c.outside);
  EXPECT_EQ(Point_Outside_Fence(c.u, c.v), 1) << "the fence itself is empty";
}

INSTANTIATE_TEST_SUITE_P(Table, FramePoints,
                         ::testing::Values(FrameCase{"Centre", 0, 0, 0},
                                           FrameCase{"Beside", 1.5, 0, 1},
                                           FrameCase{"Above", 0, 1.5, 1},
                                           FrameCase{"OnAVertex", 1, 1, 1},
                                           FrameCase{"NearAnEdge", 0.99, -0.99, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, WithoutAFenceTheFrameBoxDecides) {
  Selection_State.fenceCount = 0;
  EXPECT_EQ(Point_Outside_Frame(0.5, 0.5), 0);
  EXPECT_EQ(Point_Outside_Frame(2, 0), 1);
  // With the whole drawing selected, (2, 0) is no longer outside, though the box has not changed.
  Selection_State.wholeDrawing = 1;
  EXPECT_EQ(Point_Outside_Frame(2, 0), 0);
}

TEST_F(FrameTest, AVertexCountBeyondTheStoredFrameReadsOnlyWhatIsStored) {
  Selection_State.fenceCount = 400;
  EXPECT_EQ(Point_Outside_Frame(0, 0), 0);
  // Three numbers are a single vertex, which encloses nothing, so even the centre is now outside.
  Selection_State.frame.resize(3);
  EXPECT_EQ(Point_Outside_Frame(0, 0), 1);
}

}  // namespace
