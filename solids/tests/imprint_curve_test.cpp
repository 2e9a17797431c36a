// A polyline imprinted into a plane: each run of it across the plane
// splits it; a curve that ends inside the plane leaves that plane exactly
// as it was; undo gives the plane back.
#include <gtest/gtest.h>

#include <algorithm>

#include "database/journal.h"
#include "solids/imprint_curve.h"
#include "solids/tests/plane_cutting_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kEndsInsideMessage = 1181, kInsideOnlyMessage = 3026;

class ImprintCurve : public PlaneCuttingTest {
 protected:
  void SetUp() override {
    PlaneCuttingTest::SetUp();
    square = flat({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  }
  bool imprint(int curve) {
    Journal_Step(0);
    return imprint::imprintCurveIntoPlane(square, curve, false);
  }
  static int polyline(const std::vector<std::pair<double, double>>& xy) {
    std::vector<int> points;
    for (auto [x, y] : xy) points.push_back(makePoint(x, y));
    return makeCurve(points);
  }
  int square = 0;
};

TEST_F(ImprintCurve, AnOpenCurveAcrossThePlaneSplitsItAndUndoGivesItBack) {
  // From the bottom side up to (50, 30) and out through the top.
  const int curve = polyline({{30, -20}, {30, 0}, {50, 30}, {70, 60}, {70, 80}});
  const int points = livePoints();
  EXPECT_TRUE(imprint(curve));
  EXPECT_FALSE(live(square));
  const std::vector<int> planes = livePlanes();
  ASSERT_EQ(planes.size(), 2u);
  EXPECT_NEAR(area(planes[0]) + area(planes[1]), 6000.0, 1e-6);
  EXPECT_NEAR(area(planes[0]), 3000.0, 1e-6);  // the straight run halves it
  Undo_Steps(1);
  EXPECT_EQ(livePlanes(), std::vector<int>{square});
  EXPECT_EQ(livePoints(), points);
}

TEST_F(ImprintCurve, AClosedCurveThroughTwoSidesCutsOffTheCorner) {
  // A closed polyline around the corner (100, 60): in through the top,
  // out through the right side.
  EXPECT_TRUE(
      imprint(polyline({{80, 60}, {80, 40}, {100, 40}, {120, 40}, {120, 80}, {80, 80}, {80, 60}})));
  const std::vector<int> planes = livePlanes();
  ASSERT_EQ(planes.size(), 2u);
  EXPECT_NEAR(std::min(area(planes[0]), area(planes[1])), 400.0, 1e-6);
}

TEST_F(ImprintCurve, TwoRunsOfOneCurveGiveThreePieces) {
  // Up through the plane at x = 30, over the top, and down again at x = 60.
  EXPECT_TRUE(imprint(
      polyline({{30, -10}, {30, 0}, {30, 60}, {30, 70}, {60, 70}, {60, 60}, {60, 0}, {60, -10}})));
  const std::vector<int> planes = livePlanes();
  ASSERT_EQ(planes.size(), 3u);
  EXPECT_NEAR(area(planes[0]) + area(planes[1]) + area(planes[2]), 6000.0, 1e-6);
  EXPECT_NEAR(area(planes[1]), 1800.0, 1e-6);
}

TEST_F(ImprintCurve, ACurveEndingInsideLeavesThePlaneExactlyAsItWas) {
  const int curve = polyline({{30, -20}, {30, 0}, {50, 30}});
  const std::vector<int> outline = chainWords(square + Chains.planeOffset);
  const int points = livePoints(), lines = liveLines();
  EXPECT_FALSE(imprint(curve));
  EXPECT_EQ(livePlanes(), std::vector<int>{square});
  EXPECT_EQ(chainWords(square + Chains.planeOffset), outline);
  EXPECT_EQ(livePoints(), points);
  EXPECT_EQ(liveLines(), lines);
  EXPECT_GE(timesShown(kEndsInsideMessage), 1);
}

TEST_F(ImprintCurve, AClosedCurveWhollyInsideChangesNothing) {
  EXPECT_FALSE(imprint(polyline({{20, 20}, {40, 20}, {40, 40}, {20, 40}, {20, 20}})));
  EXPECT_EQ(livePlanes(), std::vector<int>{square});
  EXPECT_GE(timesShown(kInsideOnlyMessage), 1);
}

}  // namespace
