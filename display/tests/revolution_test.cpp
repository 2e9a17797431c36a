// Surfaces of revolution and round to quad: steps of the turn, faces at the
// axis, the edges drawn, and the four fans of the transition.
#include <algorithm>
#include <cmath>

#include "display/tests/turned_solid_fixture.h"

namespace yv::test {
namespace {

using RevolutionTest = TurnedSolidTest;

// A profile segment at radius 5 turned about the z axis; kind 44 ends the
// turn at a reference point at the given angle.
int revolution(bool partial, double degrees = 0.0) {
  std::vector<std::vector<double>> p{{0, 0, 0}, {0, 0, 10}};
  const double a = degrees * kPi / 180.0;
  if (partial) p.push_back({8 * std::cos(a), 8 * std::sin(a), 3});
  p.push_back({5, 0, 1});
  p.push_back({5, 0, 6});
  return TurnedSolidTest::solid(partial ? 44 : 43, p);
}

TEST_F(RevolutionTest, StepsFollowTheSegmentCountAndEndAtTheReferencePoint) {
  struct Case {
    bool partial;
    double degrees;
    int segments;
    int steps;
  } cases[] = {
      {false, 0, 24, 24},  {true, 90, 24, 6}, {true, 100, 24, 7},
      {true, 270, 24, 18}, {true, 90, 36, 9}, {false, 0, 80, 80},  // no cap on turns
  };
  for (const Case& c : cases) {
    options(c.segments, 8, 8);
    facetPolygons().clear();
    int n = revolution(c.partial, c.degrees), mode = kFacets, partial = c.partial ? 1 : 0;
    Generate_Revolution(n, mode, partial);
    ASSERT_EQ(static_cast<int>(faces().size()), c.steps) << c.degrees << " at " << c.segments;
    EXPECT_EQ(facesOf(4), c.steps);
    // The last face's leading corner lies in the reference point's direction.
    const double end = c.partial ? c.degrees * kPi / 180.0 : 0.0;
    expectNear(vertex(faces().back(), 0), {5 * std::cos(end), 5 * std::sin(end), 1}, 1e-9);
    expectNear(vertex(faces().back(), 3),
               {5 * std::cos(end - (c.partial ? end : kTwoPi) / c.steps),
                5 * std::sin(end - (c.partial ? end : kTwoPi) / c.steps), 1},
               1e-9);
  }
}

TEST_F(RevolutionTest, AReferencePointOnTheAxisTurnsAFullTurn) {
  int n = solid(44, {{0, 0, 0}, {0, 0, 10}, {0, 0, 4}, {5, 0, 1}, {5, 0, 6}});
  int mode = kFacets, partial = 1;
  Generate_Revolution(n, mode, partial);
  EXPECT_EQ(faces().size(), 24u);
}

TEST_F(RevolutionTest, AProfileTouchingTheAxisGivesTrianglesThere) {
  int n = solid(43, {{0, 0, 0}, {0, 0, 10}, {0, 0, 2}, {5, 0, 2}, {5, 0, 6}, {0, 0, 8}});
  int mode = kFacets, partial = 0;
  Generate_Revolution(n, mode, partial);
  ASSERT_EQ(faces().size(), 72u);
  EXPECT_EQ(facesOf(3), 48) << "first and last segment end on the axis";
  EXPECT_EQ(facesOf(4), 24);
  // First segment: (P', Q', Q) with P on the axis; last: (P', Q, P).
  expectNear(vertex(faces()[0], 2), {5, 0, 2});
  expectNear(vertex(faces()[71], 1), {0, 0, 8});
}

TEST_F(RevolutionTest, DrawsEveryStepOfEverySegmentAndStoresItsExtents) {
  int n = solid(43, {{100, 50, 0}, {100, 50, 10}, {110, 50, 1}, {110, 50, 6}, {120, 50, 9}});
  int mode = kDraw, partial = 0;
  Generate_Revolution(n, mode, partial);
  EXPECT_EQ(moves(), 48) << "one move per step and segment";
  EXPECT_EQ(draws(), 24 * 4 + 24 * 3) << "the first segment closes each step";
  EXPECT_TRUE(faces().empty());
  Load_Plane(n);
  const Extents_Block e = Current.plane.rec.extents(plane::kExtents);
  EXPECT_NEAR(e.v[0], 120, 1e-9);
  EXPECT_NEAR(e.v[1], 80, 1e-9);
  EXPECT_NEAR(e.v[4], 10, 1e-9) << "the outline read widens by the axis too";
  EXPECT_NEAR(e.v[5], 0, 1e-9);
}

TEST_F(RevolutionTest, DegenerateAxesAndSweepsGenerateNothing) {
  const std::vector<std::vector<std::vector<double>>> cases{
      {{0, 0, 0}, {0, 0, 0}, {5, 0, 1}, {5, 0, 6}},                // zero-length axis
      {{0, 0, 0}, {0, 0, 10}, {8, 0.1, 3}, {5, 0, 1}, {5, 0, 6}},  // under one step
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    for (int mode : {kDraw, kFacets}) {
      deviceCalls().clear();
      int n = solid(i == 0 ? 43 : 44, cases[i]), m = mode, partial = i == 0 ? 0 : 1;
      Generate_Revolution(n, m, partial);
      EXPECT_EQ(draws(), 0) << i;
      EXPECT_TRUE(faces().empty()) << i;
    }
  }
}

using RoundToQuadTest = TurnedSolidTest;

// A circle of radius 5 about (100, 50, 0), its start raised off the circle's
// plane, below a square of corners (90..110, 40..60, 10).
int roundToQuad() {
  return TurnedSolidTest::solid(
      27, {{100, 50, 0}, {105, 50, 7}, {110, 40, 10}, {110, 60, 10}, {90, 60, 10}, {90, 40, 10}});
}

TEST_F(RoundToQuadTest, FourFansWithTheirGapTrianglesInOrder) {
  for (int segments : {24, 26}) {
    options(segments, 8, 8);
    facetPolygons().clear();
    int n = roundToQuad(), mode = kFacets, selector = 7;
    Generate_Round_To_Quad(n, mode, selector);
    ASSERT_EQ(faces().size(), 28u) << "6 steps of 15 degrees per quarter at " << segments;
    EXPECT_EQ(facesOf(3), 28);
    // The gap before the first fan: (flattened P2, P3, P6); then (T, T', P3).
    expectNear(vertex(faces()[0], 0), {105, 50, 0});
    expectNear(vertex(faces()[0], 1), {110, 40, 10});
    expectNear(vertex(faces()[0], 2), {90, 40, 10});
    const double a = kPi / 12;
    expectNear(vertex(faces()[1], 1), {100 + 5 * std::cos(a), 50 + 5 * std::sin(a), 0});
    expectNear(vertex(faces()[1], 2), {110, 40, 10});
    // The second quarter's gap starts where the first fan ended, at P4.
    expectNear(vertex(faces()[7], 0), {100, 55, 0});
    expectNear(vertex(faces()[7], 1), {110, 60, 10});
    expectNear(vertex(faces()[7], 2), {110, 40, 10});
  }
}

TEST_F(RoundToQuadTest, DrawsLinesChordsAndSidesPerQuarter) {
  int n = roundToQuad(), mode = kDraw, selector = 7;
  Generate_Round_To_Quad(n, mode, selector);
  EXPECT_EQ(moves(), 24);
  EXPECT_EQ(draws(), 4 * (7 + 6 + 1)) << "lines to the circle, chords, one side";
  Load_Plane(n);
  const Extents_Block e = Current.plane.rec.extents(plane::kExtents);
  EXPECT_NEAR(e.v[0], 110, 1e-9);
  EXPECT_NEAR(e.v[5], 0, 1e-9);
}

TEST_F(RoundToQuadTest, TheCircleLiesInTheOrientedFrame) {
  // Two quarter turns of the orientation stand the frame's x-y plane
  // upright: the circle about P1 leaves the horizontal, keeping its radius.
  int n = solid(
      27, {{100, 50, 0}, {103, 54, 0}, {110, 40, 10}, {110, 60, 10}, {90, 60, 10}, {90, 40, 10}});
  Current.plane.rec.setDbl(plane::kAngles, 90.0);
  Current.plane.rec.setDbl(plane::kAngles + 2, 90.0);
  Put_Plane(n);
  int mode = kFacets, selector = 7;
  Generate_Round_To_Quad(n, mode, selector);
  ASSERT_EQ(faces().size(), 28u);
  const double radius = std::hypot(faces()[0].x[0] - 100, faces()[0].y[0] - 50, faces()[0].z[0]);
  EXPECT_GT(radius, 1.0);
  double low = 1e9, high = -1e9;
  for (std::size_t k = 0; k < faces().size(); ++k) {
    // Every seventh face closes a gap; the others are fan triangles with two
    // points on the circle, then their corner.
    if (k % 7 == 0) continue;
    const Facet_Polygon& f = faces()[k];
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_NEAR(std::hypot(f.x[i] - 100, f.y[i] - 50, f.z[i]), radius, 1e-9);
      low = std::min(low, f.z[i]);
      high = std::max(high, f.z[i]);
    }
  }
  EXPECT_GT(high - low, radius) << "the circle stands upright";
}

TEST_F(RoundToQuadTest, FewerThanSixWordsAreRefused) {
  for (int mode : {kDraw, kFacets}) {
    deviceCalls().clear();
    int n = solid(27, {{100, 50, 0}, {105, 50, 0}, {110, 40, 10}, {110, 60, 10}, {90, 60, 10}});
    int m = mode, selector = 7;
    Generate_Round_To_Quad(n, m, selector);
    EXPECT_EQ(draws(), 0);
    EXPECT_TRUE(faces().empty());
  }
}

TEST_F(RoundToQuadTest, FacetStepsAreCutAt72) {
  options(100, 8, 8);
  int n = roundToQuad(), mode = kFacets, selector = 7;
  Generate_Round_To_Quad(n, mode, selector);
  EXPECT_EQ(faces().size(), 4u * (1 + 18));
}

}  // namespace
}  // namespace yv::test
