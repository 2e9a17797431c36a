// Where a line crosses a polygon: vertices, edges along the line, crossings
// met twice, odd counts, the segment or the whole line; and extents blocks.
#include <gtest/gtest.h>

#include <vector>

#include "solids/plane_crossings.h"

namespace {

using namespace yv::crossings;

std::vector<double> closed(std::vector<std::pair<double, double>> xy) {
  xy.push_back(xy.front());
  std::vector<double> rows;
  for (auto [x, y] : xy) rows.insert(rows.end(), {x, y, 0.0});
  return rows;
}

const auto kSquare = closed({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
// A square with a notch whose tip (5, 5) points up into it.
const auto kNotched = closed({{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}});
// An L whose inner edge (10, 5)-(5, 5) lies on the line y = 5.
const auto kEll = closed({{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}});
// A U open at the top: a line across both legs crosses it four times.
const auto kU =
    closed({{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});

struct Case {
  const char* what;
  const std::vector<double>* polygon;
  double px, py, qx, qy;
  int all;
  int count;
  double firstX, firstY, lastX, lastY;  // the crossings at the ends of the list
};

TEST(LinePolygonCrossings, TableOfCases) {
  const Case cases[] = {
      {"through the middle, whole line", &kSquare, 5, -5, 5, 15, 1, 2, 5, 0, 5, 10},
      {"through the middle, segment reaching across", &kSquare, 5, -5, 5, 15, 0, 2, 5, 0, 5, 10},
      {"segment inside the square only", &kSquare, 5, 2, 5, 8, 0, 0, 0, 0, 0, 0},
      {"the same segment as a whole line", &kSquare, 5, 2, 5, 8, 1, 2, 5, 0, 5, 10},
      {"reversed direction sorts the other way", &kSquare, 5, 15, 5, -5, 1, 2, 5, 10, 5, 0},
      {"through two vertices, each met once", &kSquare, -5, -5, 15, 15, 1, 2, 0, 0, 10, 10},
      {"misses", &kSquare, 20, -5, 20, 15, 1, 0, 0, 0, 0, 0},
      {"along a side", &kSquare, -5, 0, 15, 0, 1, 0, 0, 0, 0, 0},
      {"touching a corner from outside", &kSquare, 5, 15, 15, 5, 1, 0, 0, 0, 0, 0},
      {"touching the notch tip is no crossing", &kNotched, -5, 5, 15, 5, 1, 2, 0, 5, 10, 5},
      {"along an inner edge leaves an odd count", &kEll, -5, 5, 15, 5, 1, 0, 0, 0, 0, 0},
      {"across both legs of a U", &kU, -5, 15, 35, 15, 1, 4, 0, 15, 30, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double p[3] = {c.px, c.py, 0}, q[3] = {c.qx, c.qy, 0};
    double points[kMaxCrossings][2];
    int table[kMaxCrossings][4];
    int count = -1;
    double a, b, cc;
    Line_Polygon_Crossings(static_cast<int>(c.polygon->size() / 3), c.polygon->data(), p, q, a, b,
                           cc, points, table, count, c.all, 0);
    ASSERT_EQ(count, c.count);
    if (count == 0) continue;
    EXPECT_NEAR(points[0][0], c.firstX, 1e-9);
    EXPECT_NEAR(points[0][1], c.firstY, 1e-9);
    EXPECT_NEAR(points[count - 1][0], c.lastX, 1e-9);
    EXPECT_NEAR(points[count - 1][1], c.lastY, 1e-9);
    for (int k = 1; k < count; ++k)
      EXPECT_LE(table[k - 1][kLineParameter], table[k][kLineParameter]);
  }
}

TEST(LinePolygonCrossings, TheTableNamesEdgesScanOrderAndParameters) {
  const double p[3] = {-5, 15, 0}, q[3] = {35, 15, 0};
  double points[kMaxCrossings][2];
  int table[kMaxCrossings][4];
  int count = 0;
  double a, b, c;
  Line_Polygon_Crossings(static_cast<int>(kU.size() / 3), kU.data(), p, q, a, b, c, points, table,
                         count, 0, 0);
  ASSERT_EQ(count, 4);
  // Along the line: the left leg's outer side (edge 8), its inner side
  // (edge 6), the right leg's inner (edge 4) and outer side (edge 2).
  const int edges[4] = {8, 6, 4, 2}, sequence[4] = {4, 3, 2, 1};
  const int along[4] = {25000, 50000, 50000, 75000};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(table[k][kEdge], edges[k]);
    EXPECT_EQ(table[k][kSequence], sequence[k]);
    EXPECT_EQ(table[k][kEdgeParameter], along[k]);
  }
  EXPECT_EQ(table[0][kLineParameter], 12500);  // t = 5 / 40
  EXPECT_EQ(table[3][kLineParameter], 87500);
}

TEST(ExtentsOverlap, OnAllThreeAxesTouchingIncluded) {
  const double a[6] = {10, 0, 10, 0, 1, 0};
  struct Case {
    const char* what;
    double b[6];
    int result;
  } cases[] = {
      {"inside", {5, 1, 5, 1, 0.5, 0.5}, 1},      {"touching at x = 10", {20, 10, 5, 1, 1, 0}, 1},
      {"apart in x", {20, 11, 5, 1, 1, 0}, 0},    {"apart in y", {5, 1, -1, -5, 1, 0}, 0},
      {"apart in z only", {5, 1, 5, 1, 9, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int result = -1;
    Extents_Overlap(a, c.b, result);
    EXPECT_EQ(result, c.result);
    Extents_Overlap(c.b, a, result);
    EXPECT_EQ(result, c.result);
  }
}

}  // namespace
