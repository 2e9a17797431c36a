// Roof faces worked out by hand: hips and a ridge, one apex, gables from
// vertical edges, valleys towards a hole, an L with its valley, collinear
// edges joined, unequal slopes; every face a plane through its eaves and
// the faces together covering the roof's plan exactly once.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "solids/roof_faces.h"

namespace {

using namespace yv::roof;

struct Xy {
  double x, y;
};

Roof_Borders bordersOf(const std::vector<std::vector<Xy>>& rings, double angle,
                       const std::vector<double>& levels) {
  Roof_Borders b;
  for (std::size_t i = 0; i < rings.size(); ++i) {
    for (const Xy& p : rings[i]) {
      b.points.add(p.x, p.y, levels[i]);
      b.angle.push_back(angle);
    }
    b.start.push_back(b.points.count() + 1);
    b.level.push_back(levels[i]);
  }
  orientBorders(b);
  return b;
}

double planArea(const Roof_Result& r, const std::vector<int>& face) {
  double s = 0.0;
  for (std::size_t i = 0; i < face.size(); ++i) {
    const int a = face[i], c = face[(i + 1) % face.size()];
    s += r.points.x[a] * r.points.y[c] - r.points.x[c] * r.points.y[a];
  }
  return 0.5 * s;
}

double totalArea(const Roof_Result& r) {
  double s = 0.0;
  for (const auto& f : r.faces) s += std::fabs(planArea(r, f));
  return s;
}

std::vector<std::size_t> sizes(const Roof_Result& r) {
  std::vector<std::size_t> out;
  for (const auto& f : r.faces) out.push_back(f.size());
  return out;
}

double highest(const Roof_Result& r) {
  double z = -1e300;
  for (int k = 1; k <= r.points.count(); ++k) z = std::max(z, r.points.z[k]);
  return z;
}

TEST(RoofFaces, RectangleGivesTwoTrapezoidsAndTwoHips) {
  const Roof_Result r =
      Compute_Roof_Faces(bordersOf({{{0, 0}, {10, 0}, {10, 6}, {0, 6}}}, 45, {0}));
  EXPECT_EQ(sizes(r), (std::vector<std::size_t>{4, 3, 4, 3}));
  ASSERT_EQ(r.points.count(), 6);
  // The ridge: points 5 and 6 at height 3, 4 units apart.
  EXPECT_NEAR(r.points.z[5], 3.0, 1e-9);
  EXPECT_NEAR(r.points.z[6], 3.0, 1e-9);
  EXPECT_NEAR(std::hypot(r.points.x[5] - r.points.x[6], r.points.y[5] - r.points.y[6]), 4.0, 1e-9);
  EXPECT_NEAR(totalArea(r), 60.0, 1e-6);
  EXPECT_EQ(r.faces[0][0], 1);
  EXPECT_EQ(r.faces[0][1], 2);
}

TEST(RoofFaces, SquareMeetsInOneApex) {
  const Roof_Result r =
      Compute_Roof_Faces(bordersOf({{{0, 0}, {8, 0}, {8, 8}, {0, 8}}}, 30, {100}));
  EXPECT_EQ(sizes(r), (std::vector<std::size_t>{3, 3, 3, 3}));
  ASSERT_EQ(r.points.count(), 5);
  EXPECT_NEAR(r.points.x[5], 4.0, 1e-9);
  EXPECT_NEAR(r.points.z[5], 100 + 4 * std::tan(30 * M_PI / 180), 1e-9);
  for (const auto& f : r.faces) EXPECT_EQ(f[2], 5);
}

TEST(RoofFaces, VerticalEdgesMakeGables) {
  Roof_Borders b = bordersOf({{{0, 0}, {10, 0}, {10, 6}, {0, 6}}}, 45, {0});
  b.angle[2] = 90.0;
  b.angle[4] = 90.0;
  const Roof_Result r = Compute_Roof_Faces(b);
  EXPECT_EQ(sizes(r), (std::vector<std::size_t>{4, 0, 4, 0}));
  // The ridge runs the whole length at height 3.
  EXPECT_NEAR(highest(r), 3.0, 1e-9);
  EXPECT_NEAR(totalArea(r), 60.0, 1e-6);
  for (int id : r.faces[0]) EXPECT_TRUE(r.points.x[id] == 0.0 || r.points.x[id] == 10.0);
}

TEST(RoofFaces, HoleGetsValleysFacingIt) {
  // A 10 by 10 ring round a 2 by 2 hole: the ridge is a square at height 2.
  const Roof_Result r = Compute_Roof_Faces(bordersOf(
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}}, 45, {0, 0}));
  ASSERT_EQ(r.faces.size(), 8u);
  for (const auto& f : r.faces) EXPECT_EQ(f.size(), 4u);
  EXPECT_NEAR(totalArea(r), 96.0, 1e-6);
  EXPECT_NEAR(highest(r), 2.0, 1e-9);
  EXPECT_EQ(r.points.count(), 12);
  // The hole's faces rise away from it.
  for (std::size_t k = 4; k < 8; ++k) {
    const int far = r.faces[k][2];
    const double dx = r.points.x[far] - 5, dy = r.points.y[far] - 5;
    EXPECT_GT(std::hypot(dx, dy), std::sqrt(2.0));
  }
}

TEST(RoofFaces, LShapeHasAValley) {
  const Roof_Result r = Compute_Roof_Faces(
      bordersOf({{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}}, 45, {0}));
  EXPECT_NEAR(totalArea(r), 64.0, 1e-6);
  EXPECT_NEAR(highest(r), 2.0, 1e-9);
  // The valley from the inner corner (4, 4) to (2, 2) is shared by the two
  // faces of the inner edges.
  std::set<int> withValley;
  for (std::size_t k = 0; k < r.faces.size(); ++k)
    for (int id : r.faces[k])
      if (std::fabs(r.points.x[id] - 2) < 1e-9 && std::fabs(r.points.y[id] - 2) < 1e-9)
        withValley.insert(static_cast<int>(k));
  EXPECT_EQ(withValley, (std::set<int>{0, 2, 3, 5}));
}

TEST(RoofFaces, CollinearEdgesOfOneSlopeAreOneFace) {
  const Roof_Result r =
      Compute_Roof_Faces(bordersOf({{{0, 0}, {5, 0}, {10, 0}, {10, 6}, {0, 6}}}, 45, {0}));
  EXPECT_EQ(sizes(r), (std::vector<std::size_t>{4, 0, 3, 4, 3}));
  EXPECT_NEAR(totalArea(r), 60.0, 1e-6);
  // The point between the joined edges is no vertex of the joined face.
  for (int id : r.faces[0]) EXPECT_NE(id, 2);
}

TEST(RoofFaces, SteeperFaceMeetsFlatterOneLower) {
  Roof_Borders b = bordersOf({{{0, 0}, {10, 0}, {10, 6}, {0, 6}}}, 45, {0});
  b.angle[1] = 60.0;  // the front eave
  const Roof_Result r = Compute_Roof_Faces(b);
  EXPECT_NEAR(totalArea(r), 60.0, 1e-6);
  // The ridge: tan 60 y = 6 - y.
  const double y = 6.0 / (1.0 + std::tan(60 * M_PI / 180));
  bool found = false;
  for (int k = 5; k <= r.points.count(); ++k)
    if (std::fabs(r.points.y[k] - y) < 1e-6 && std::fabs(r.points.z[k] - (6 - y)) < 1e-6)
      found = true;
  EXPECT_TRUE(found);
}

TEST(RoofFaces, ClockwiseOuterBorderIsTurned) {
  const Roof_Result r =
      Compute_Roof_Faces(bordersOf({{{0, 0}, {0, 6}, {10, 6}, {10, 0}}}, 45, {0}));
  EXPECT_NEAR(totalArea(r), 60.0, 1e-6);
  EXPECT_NEAR(highest(r), 3.0, 1e-9);
}

TEST(RoofFaces, RoundToDecimalRoundsHalfUpAwayFromZero) {
  struct Case {
    double value;
    int p;
    double expected;
  };
  for (const Case& c :
       {Case{2.5, 0, 3.0}, Case{-2.5, 0, -3.0}, Case{1.006, -2, 1.01}, Case{-1.004, -2, -1.0},
        Case{2.00049, -3, 2.0}, Case{-0.00005, -4, -0.0001}, Case{7.0, -2, 7.0}})
    EXPECT_NEAR(Round_To_Decimal(c.value, c.p), c.expected, 1e-12) << c.value;
  EXPECT_EQ(Sign_Of(0.0), 1.0);
  EXPECT_EQ(Int_Sign_Of(-3.0), -1);
}

TEST(RoofFaces, RoofPointsAreFoundAgainWithinTheirRounding) {
  Roof_Points p;
  int a = 0, b = 0, c = 0;
  Find_Or_Add_Roof_Point(1, 2, 3, p, a);
  Find_Or_Add_Roof_Point(1.004, 2, 3, p, b);
  Find_Or_Add_Roof_Point(1.02, 2, 3, p, c);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 2);
}

}  // namespace
