// The circle search of a pick: circles, arcs, spirals and ellipses measured
// in their own plane, circles seen edge-on measured as the segment they are
// drawn as, the counting modes, the choice among several and the point
// handed back on the circle.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/nearest_circle.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/front_view.h"
#include "database/tests/scripted_picks.h"

namespace {

using namespace yv;
using namespace yv::test;
namespace nc = yv::nearest_circle;

constexpr double kPi = 3.14159265358979323846;

class CircleSearch : public ScriptedPickTest {
 protected:
  // A choice offered where the test gives no answer is cancelled at once.
  void SetUp() override {
    ScriptedPickTest::SetUp();
    script({});
  }
  // A circle about (cx, cy) through (cx + r, cy).
  static int circle(double cx, double cy, double r) {
    return makeCircle(makePoint(cx, cy), makePoint(cx + r, cy));
  }
  static int arc(double cx, double cy, double sx, double sy, double ex, double ey) {
    return makeCircle(makePoint(cx, cy), makePoint(sx, sy), makePoint(ex, ey));
  }
  // Axis ratio times 10000.
  static void setRatio(int n, int word) {
    Load_Circle(n);
    Current.circle.rec.w[circle::kRatio] = word;
    Put_Circle(n);
  }
  // The plane angles (degrees about x, y and z).
  static void setAngles(int n, double a, double b, double c) {
    Load_Circle(n);
    Current.circle.rec.setDbl(circle::kAngles, a);
    Current.circle.rec.setDbl(circle::kAngles + 2, b);
    Current.circle.rec.setDbl(circle::kAngles + 4, c);
    Put_Circle(n);
  }
  struct Result {
    int found, mode;
    double x, y, z;
  };
  static Result search(double x, double y, int mode = 0, int leaveOut = 0) {
    Result r{leaveOut, mode, x, y, 0.0};
    Find_Nearest_Circle(r.found, r.mode, r.x, r.y, r.z);
    return r;
  }
};

struct HitCase {
  const char* what;
  double x, y;
  bool hit;
};

void expectHits(int n, const std::vector<HitCase>& cases) {
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    int found = 0, mode = 0;
    double x = c.x, y = c.y, z = 0.0;
    Find_Nearest_Circle(found, mode, x, y, z);
    EXPECT_EQ(found, c.hit ? n : 0);
    EXPECT_EQ(mode, 1);
  }
}

TEST_F(CircleSearch, AFullCircleIsHitWithinTwiceThePickSizeOfItsRadius) {
  const int n = circle(50, 50, 10);
  expectHits(n, {{"on the circle", 60, 50, true},
                 {"inside the reach, outwards", 61.9, 50, true},
                 {"inside the reach, inwards", 50, 41.5, true},
                 {"at the reach", 62, 50, true},
                 {"beyond the reach", 62.1, 50, false},
                 {"the centre", 50, 50, false}});
}

TEST_F(CircleSearch, AnArcIsHitOnlyBetweenItsEndAngles) {
  // A quarter from the east to the north, counter-clockwise.
  const int n = arc(50, 50, 60, 50, 50, 60);
  const double q = 10 * std::cos(kPi / 4);
  expectHits(n, {{"half way along", 50 + q, 50 + q, true},
                 {"at its start", 60, 50.5, true},
                 {"at its end", 50.5, 60, true},
                 {"on the full circle, west", 40, 50, false},
                 {"on the full circle, south", 50, 40, false},
                 {"on the full circle just before the start", 50 + 10 * std::cos(-0.1),
                  50 + 10 * std::sin(-0.1), false}});
}

TEST_F(CircleSearch, AnArcWhoseEndsLieAtDifferentDistancesIsASpiral) {
  // Radius 10 at the start growing to 20 at the end of a quarter turn.
  const int n = arc(50, 50, 60, 50, 50, 70);
  const double c = std::cos(kPi / 4);
  expectHits(n, {{"half way out at half the sweep", 50 + 15 * c, 50 + 15 * c, true},
                 {"the start radius at half the sweep", 50 + 10 * c, 50 + 10 * c, false},
                 {"the end radius at the end", 50, 70, true}});
}

TEST_F(CircleSearch, AnEllipseIsMeasuredAlongItsOwnRadius) {
  // Half axes 10 along x (through the start) and 5 along y.
  const int full = circle(50, 50, 10);
  setRatio(full, 5000);
  expectHits(full, {{"the end of the long axis", 60, 50, true},
                    {"the end of the short axis", 50, 55, true},
                    {"the circle of the long axis", 50, 60, false},
                    {"between the axes on the ellipse", 50 + 10 * std::cos(kPi / 3),
                     50 + 5 * std::sin(kPi / 3), true},
                    {"inside the short axis", 50, 52, false}});
}

TEST_F(CircleSearch, AnEllipticalArcKeepsToItsAngles) {
  // The upper half, from the east to the west.
  const int n = arc(50, 50, 60, 50, 40, 50);
  setRatio(n, 5000);
  expectHits(n, {{"the top", 50, 55, true}, {"the bottom", 50, 45, false}});
}

TEST_F(CircleSearch, TheFoundPointLiesOnTheCircleTowardsThePick) {
  const int n = circle(50, 50, 10);
  const Result r = search(50 + 11 * 0.6, 50 + 11 * 0.8);
  ASSERT_EQ(r.found, n);
  EXPECT_NEAR(r.x, 56, 1e-9);
  EXPECT_NEAR(r.y, 58, 1e-9);
  EXPECT_NEAR(r.z, 0, 1e-9);
}

TEST_F(CircleSearch, CountingModesCountAndTheGivenCircleIsLeftOut) {
  const int inner = circle(50, 50, 10);
  const int outer = circle(50, 50, 11);
  struct Case {
    int mode, leaveOut, found;
  };
  const Case cases[] = {
      {nc::kCountOnly, 0, -2},     {nc::kCountOnlyToo, 0, -2}, {nc::kTwoOrNot, 0, nc::kExactlyTwo},
      {nc::kCountOnly, inner, -1}, {0, inner, outer},          {nc::kTwoOrNot, outer, inner},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " leaving out " << c.leaveOut);
    const Result r = search(60.5, 50, c.mode, c.leaveOut);
    EXPECT_EQ(r.found, c.found);
    EXPECT_DOUBLE_EQ(r.x, c.found > 0 ? (c.found == inner ? 60 : 61) : 60.5);
  }
  EXPECT_EQ(Pick_Script::flashesAnswered(), 0) << "no choice was offered";
}

TEST_F(CircleSearch, MarkedAndHiddenCirclesAreNotFound) {
  const int n = circle(50, 50, 10);
  Circle_Operation(n, entity_mode::kMarkOnly);
  EXPECT_EQ(search(60, 50).found, 0);
  Circle_Operation(n, entity_mode::kShow);
  EXPECT_EQ(search(60, 50).found, n);
}

TEST_F(CircleSearch, AboveFiveHundredCandidatesTheScanStopsAndSaysSo) {
  for (int i = 0; i < 501; ++i) circle(50, 50, 10);
  EXPECT_EQ(search(60, 50, nc::kCountOnly).found, -500);
  EXPECT_EQ(timesShown(pick::kTooManyMessage), 1);
}

struct ChoiceCase {
  const char* name;
  std::vector<int> buttons;  // 1 left, 2 right, 3 middle
  int found;                 // 1 the nearer circle, 2 the other, 0 none
  int mode;
  int nonePicked;  // times message 581 is shown
};

class CircleChoice : public CircleSearch, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(CircleChoice, SeveralCirclesBlinkNearestFirstUntilTheUserAnswers) {
  const ChoiceCase& c = GetParam();
  const int far = circle(50, 50, 11);
  const int near = circle(50, 50, 10);
  std::deque<Pick_Step> steps;
  for (int b : c.buttons) steps.push_back(flashStep(b));
  script(steps);
  const Result r = search(60.2, 50);
  const int expected[] = {0, near, far};
  EXPECT_EQ(r.found, expected[c.found]);
  EXPECT_EQ(r.mode, c.mode);
  EXPECT_EQ(timesShown(nc::kCountMessage), 1);
  EXPECT_EQ(timesShown(pick::kNonePickedMessage), c.nonePicked);
  EXPECT_TRUE(scriptUsedUp());
  if (c.found != 0) { EXPECT_NEAR(std::hypot(r.x - 50, r.y - 50), c.found == 1 ? 10 : 11, 1e-9); }
}

INSTANTIATE_TEST_SUITE_P(Table, CircleChoice,
                         ::testing::Values(ChoiceCase{"LeftAcceptsTheNearer", {1}, 1, 1, 0},
                                           ChoiceCase{"MiddlePassesToTheOther", {3, 1}, 2, 1, 0},
                                           ChoiceCase{"AllPassedOver", {3, 3}, 0, 2, 1},
                                           ChoiceCase{"RightCancels", {2}, 0, 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CircleSearch, ModeNineNineNineAsksEvenForASingleCircle) {
  const int n = circle(50, 50, 10);
  script({flashStep(1)});
  EXPECT_EQ(search(60, 50, nc::kAlwaysAsk).found, n);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(timesShown(nc::kCountMessage), 0) << "the count is shown above one circle only";
}

struct EdgeOnCase {
  const char* what;
  double ex, ey, ez;  // the end point; ez 0 and ex, ey 60, 50: a full circle
  std::vector<HitCase> picks;
};

TEST_F(CircleSearch, ACircleSeenEdgeOnIsMeasuredAsItsSegmentInTheView) {
  // Circles of radius 10 about (50, 50) standing upright in the x-z plane
  // (turned by 90 degrees by the second plane angle), seen from above: each
  // is drawn as a segment on y = 50.
  const EdgeOnCase cases[] = {
      {"full circle",
       60,
       50,
       0,
       {{"on it, west", 41, 50, true},
        {"on it, east", 59, 51.5, true},
        {"beside it", 45, 52.5, false},
        {"where it would lie flat", 50, 60, false},
        {"past its end", 63, 50, false}}},
      {"half turn", 40, 50, 0, {{"west", 41, 50, true}, {"east", 59, 50, true}}},
      {"quarter turn up",
       50,
       50,
       10,
       {{"between its ends", 55, 50, true}, {"past the centre", 45, 50, false}}},
  };
  for (const EdgeOnCase& c : cases) {
    SCOPED_TRACE(c.what);
    clearPickDrawing();
    const bool full = c.ex == 60 && c.ey == 50 && c.ez == 0;
    const int start = makePoint(60, 50);
    const int n = makeCircle(makePoint(50, 50), start, full ? 0 : makePoint(c.ex, c.ey, c.ez));
    setAngles(n, 0, 90, 0);
    expectHits(n, c.picks);
  }
}

TEST_F(CircleSearch, ATiltedCircleIsMeasuredInItsOwnPlane) {
  // Tilted by 60 degrees about the x axis: seen from above it looks like an
  // ellipse half as high as it is wide, and a pick is carried down into its
  // plane.
  const int n = circle(50, 50, 10);
  setAngles(n, 0, 60, 0);
  expectHits(n, {{"the top as seen", 50, 55, true},
                 {"the side", 60, 50, true},
                 {"the top as it would lie flat", 50, 60, false}});
}

// The view from the front while it lives.
struct Front_View {
  Front_View() { useFrontView(); }
  ~Front_View() { usePlainView(); }
};

TEST_F(CircleSearch, InAViewFromTheFrontAFlatCircleIsEdgeOnAndAnUprightOneRound) {
  const Front_View front;
  const int flat = circle(50, 50, 10);
  const int upright = circle(50, 50, 10);
  setAngles(upright, 0, 90, 0);
  struct Case {
    const char* what;
    double x, z;  // the pick as a model point on the plane y = 0
    int found;
  };
  const Case cases[] = {
      {"the flat one's segment", 45, 0.5, flat},
      {"the upright one's top", 50, 10, upright},
      {"the upright one's side", 59, 4.5, upright},
      {"above the segment, inside the round one", 45, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int found = 0, mode = 0;
    double x = c.x, y = 0, z = c.z;
    Find_Nearest_Circle(found, mode, x, y, z);
    EXPECT_EQ(found, c.found);
  }
}

}  // namespace
