// The relations of two facets in the hidden-line view: boxes, sides of a
// plane, points inside an outline, crossings along an edge and the sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "console/messages.h"
#include "console/prompt_line.h"
#include "solids/tests/hidden_line_fixture.h"

namespace {
using yv::test::addFacet;
using yv::test::addSquare;

Facet_Extents box(float x0, float x1, float y0, float y1) {
  Facet_Extents e;
  e.xMin = x0;
  e.xMax = x1;
  e.yMin = y0;
  e.yMax = y1;
  return e;
}

TEST(HiddenLineRelations, BoxesApartInsideOrOverlapping) {
  struct Case {
    Facet_Extents a, b;
    int expected;
  } cases[] = {
      {box(0, 1, 0, 1), box(2, 3, 0, 1), 0},   // apart in x
      {box(0, 1, 0, 1), box(0, 1, 1, 2), 0},   // touching in y only
      {box(0, 4, 0, 4), box(1, 2, 1, 2), -1},  // B inside A
      {box(1, 2, 1, 2), box(0, 4, 0, 4), -2},  // A inside B
      {box(0, 2, 0, 2), box(1, 3, 1, 3), 1},   // overlapping
  };
  for (const Case& c : cases) EXPECT_EQ(Facet_Extents_Overlap(c.a, c.b, 1e-6), c.expected);
}

TEST(HiddenLineRelations, PointsAgainstAFacet) {
  yv::test::startFacetStores();
  const int k = addSquare(0, 0, 10, -20);
  Build_Hidden_Line_Blocks(1);
  Facet_Points f;
  Load_Facet_Points(k, false, true, f);
  struct Case {
    double x, y, depth;
    bool side;
    int expected;
  } cases[] = {
      {5, 5, 0, false, 1},    // inside
      {15, 5, 0, false, 0},   // outside
      {10, 5, 0, false, -1},  // on an edge
      {0, 0, 0, false, -1},   // on a vertex
      {5, 5, -30, true, 2},   // inside and behind the plane
      {5, 5, -10, true, 1},   // inside and in front
      {5, 5, -20, true, -1},  // on the plane
  };
  for (const Case& c : cases)
    EXPECT_EQ(Point_In_Facet(f, c.x, c.y, c.depth, c.side, 1e-5, 1e-6), c.expected)
        << c.x << " " << c.y << " " << c.depth;
  EXPECT_GT(Point_Plane_Depth(f, 5, 5, -25), 0.0);  // behind
  EXPECT_EQ(Point_Side_Of_Plane(f, {5, 5, -25, 2}, 1e-4), 2);
  EXPECT_EQ(Point_Side_Of_Plane(f, {5, 5, -15, 2}, 1e-4), 1);
  EXPECT_EQ(Point_Side_Of_Plane(f, {5, 5, -20, 2}, 1e-4), 0);
}

TEST(HiddenLineRelations, PolygonSides) {
  yv::test::startFacetStores();
  const int a = addSquare(0, 0, 10, -20);
  const int behind = addSquare(2, 2, 4, -30);
  const int front = addSquare(2, 2, 4, -10);
  const int across = addFacet({{1, 1, -30}, {8, 1, -10}, {8, 8, -10}, {1, 8, -30}});
  Build_Hidden_Line_Blocks(4);
  Facet_Points fa, f;
  Load_Facet_Points(a, false, true, fa);
  const struct { int facet, side; } cases[] = {{behind, 1}, {front, 2}, {across, 0}};
  for (const auto& c : cases) {
    Load_Facet_Points(c.facet, false, true, f);
    EXPECT_EQ(Polygon_Side_Of_Plane(fa, f, 1e-4), c.side) << c.facet;
  }
}

TEST(HiddenLineRelations, CrossingsAndPiercingPointsAlongAnEdge) {
  yv::test::startFacetStores();
  // B: a square seen face on at depth -20; the edge runs across it from
  // behind to in front, passing through B's plane at x = 5.
  const int b = addSquare(2, 0, 6, -20);
  Build_Hidden_Line_Blocks(1);
  Facet_Points fb;
  Load_Facet_Points(b, false, true, fb);
  Hidden_Tolerances t;
  std::vector<double> at;
  std::vector<char> piercing;
  const Hidden_Point p{0, 3, -25, 2}, q{10, 3, -15, 2};
  Edge_Crossings(p, q, fb, 1, t, at, piercing);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], 0.2, 1e-12);
  EXPECT_NEAR(at[1], 0.8, 1e-12);
  Edge_Crossings(p, q, fb, 0, t, at, piercing);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[1], 0.5, 1e-12);
  EXPECT_EQ(piercing[1], 1);
  EXPECT_EQ(piercing[0] + piercing[2], 0);
}

TEST(HiddenLineRelations, OutlineCrossingTest) {
  yv::test::startFacetStores();
  const int a = addSquare(0, 0, 10, -20);
  const int behind = addSquare(5, 5, 10, -30);
  const int level = addSquare(5, 5, 10, -20);
  const int apart = addSquare(20, 20, 1, -20);
  Build_Hidden_Line_Blocks(4);
  Facet_Points fa, f;
  Load_Facet_Points(a, false, true, fa);
  Hidden_Tolerances t;
  int farther = 0;
  Load_Facet_Points(behind, false, true, f);
  EXPECT_EQ(Outline_Crossing_Test(fa, f, t, farther), 1);
  EXPECT_EQ(farther, 0);  // A is the nearer one
  Load_Facet_Points(level, false, true, f);
  EXPECT_EQ(Outline_Crossing_Test(fa, f, t, farther), -1);
  Load_Facet_Points(apart, false, true, f);
  EXPECT_EQ(Outline_Crossing_Test(fa, f, t, farther), 0);
}

TEST(HiddenLineSort, SortsByXMinWithAndWithoutTheStackLimit) {
  ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  Open_Message_Window();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-1000, 1000);
  for (const std::size_t n : {std::size_t{1}, std::size_t{10}, std::size_t{500}}) {
    std::vector<Facet_Extents> r(n);
    for (Facet_Extents& e : r) e.xMin = x(random);
    Sort_Extents_Records(r);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end(),
                               [](const auto& a, const auto& b) { return a.xMin < b.xMin; }));
  }
  EXPECT_EQ(Message_Window_State.count, 0);
  // Reversed records split evenly, a million of them more often than the
  // stack holds: the message once, and still sorted.
  std::vector<Facet_Extents> big(1 << 20);
  for (std::size_t i = 0; i < big.size(); ++i) big[i].xMin = static_cast<float>(big.size() - i);
  Sort_Extents_Records(big);
  EXPECT_TRUE(std::is_sorted(big.begin(), big.end(),
                             [](const auto& a, const auto& b) { return a.xMin < b.xMin; }));
  ASSERT_GE(Message_Window_State.count, 1);
  int shown = 0;
  for (int i = 1; i <= Message_Window_State.count; ++i)
    if (yv::messageWindowLine(i).find("Sort stack full") != std::string::npos) ++shown;
  EXPECT_EQ(shown, 1) << yv::messageWindowLine(1) << "|" << yv::messageWindowLine(2);
  Close_Message_Window();
}

}  // namespace
