/*
 * Cuts polygons into triangles and checks the pieces by their indices, their number and their
 * signed areas. The triangulate helper calls Begin_Triangulation once and then Next_Triangle until
 * it reports the end; the progress is kept between these calls outside the caller's arguments, so
 * a new polygon needs a new Begin. Points are flat x, y, z triples, and the indices handed back
 * count from the polygon's own first vertex. The random tests compare the sum of the triangle
 * areas with the area of the outline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/triangulation.h"

namespace {

// Corners as handed out, zero-based unless the one-based flag was given. In sideFlags bit 1 marks
// the side a-b and bit 4 the side c-a as a diagonal.
struct Triangle {
  int a, b, c, sideFlags;
};

// Every piece handed out for the polygon, until more is 0 or a failure.
std::vector<Triangle> triangulate(const std::vector<double>& points, int first, int count,
                                  int orientation, int passLimit, int flags, int& lastCount) {
  // Neither 9 here nor the -1 values below are expected results, so an output the call leaves
  // unwritten is noticed.
  int status = 9;
  Begin_Triangulation(points.data(), first, count, orientation, passLimit, flags, status);
  EXPECT_EQ(status, 0);
  std::vector<Triangle> out;
  // Room for the whole polygon, and for a triangle even if count is below 3.
  std::vector<int> indices(std::max(count, 3));
  // Ends the loop if more stays nonzero; the largest polygon here gives 98 triangles.
  for (int guard = 0; guard < 1000; ++guard) {
    int n = -1, side = -1, more = -1;
    Next_Triangle(points.data(), first, indices, n, side, more);
    // Stored before the break, so the caller can see the 0 that a polygon without triangles ends
    // with.
    lastCount = n;
    if (n < 1) break;
    if (n == 3) out.push_back({indices[0], indices[1], indices[2], side});
    // Tested after the piece is stored, because the last piece can arrive together with more equal
    // to 0.
    if (more == 0) break;
  }
  return out;
}

// Twice the signed area of a handed-out triangle.
double twiceArea(const std::vector<double>& points, const Triangle& k) {
  // Uses x and y alone, so it suits polygons in the XY plane. Positive means anticlockwise.
  const double* p = points.data();
  return (p[3 * k.b] - p[3 * k.a]) * (p[3 * k.c + 1] - p[3 * k.a + 1]) -
         (p[3 * k.c] - p[3 * k.a]) * (p[3 * k.b + 1] - p[3 * k.a + 1]);
}

std::vector<double> flatPoints(const std::vector<std::pair<double, double>>& xy) {
  std::vector<double> p;
  for (auto [x, y] : xy) {
    p.push_back(x);
    p.push_back(y);
    p.push_back(0.0);
  }
  return p;
}

TEST(Triangulation, SquareGivesTwoTrianglesWithDiagonalFlags) {
  const auto square = flatPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  int last = 0;
  // Pass limit 3 forces the four vertices to be cut; with 4 the square would come back whole.
  const auto t = triangulate(square, 0, 4, 1, 3, 0, last);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].a, 0);
  EXPECT_EQ(t[0].b, 1);
  EXPECT_EQ(t[0].c, 2);
  // The diagonal 2-0 is the side c-a of this triangle, hence 4. In the second triangle, 0 2 3, it
  // is the side a-b, hence 1.
  EXPECT_EQ(t[0].sideFlags, 4);
  EXPECT_EQ(t[1].a, 0);
  EXPECT_EQ(t[1].b, 2);
  EXPECT_EQ(t[1].c, 3);
  EXPECT_EQ(t[1].sideFlags, 1);
  // A repeated closing vertex and a computed orientation change nothing; one-based.
  auto closed = square;
  // Adds the point (0, 0, 0), equal to the first vertex, so the count becomes 5 while two
  // triangles are still expected.
  closed.insert(closed.end(), {0, 0, 0});
  const auto u = triangulate(closed, 0, 5, 0, 3, yv::kTriangulateOneBased, last);
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[0].a, 1);
  EXPECT_EQ(u[1].c, 4);
  EXPECT_EQ(u[1].sideFlags, 1);
}

TEST(Triangulation, SmallPolygonsPassWhole) {
  const auto bow = flatPoints({{0, 0}, {5, 5}, {5, 0}, {0, 5}});  // even self-crossing
  int status = 9;
  Begin_Triangulation(bow.data(), 0, 4, 0, 4, 1, status);
  std::vector<int> indices(4);
  int n = 0, side = 9, more = 9;
  Next_Triangle(bow.data(), 0, indices, n, side, more);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(side, 0);
  EXPECT_EQ(more, 0);
  EXPECT_EQ(indices, (std::vector<int>{1, 2, 3, 4}));
  // A span too small for the whole polygon is refused, not overrun.
  Begin_Triangulation(bow.data(), 0, 4, 0, 4, 1, status);
  std::vector<int> three(3);
  Next_Triangle(bow.data(), 0, three, n, side, more);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(more, 0);
}

// Vertex 1 at (2, 0) lies on the side from (0, 0) to (4, 0), so one triangle 0 2 3 remains instead
// of two. Five points on one line leave nothing at all.
TEST(Triangulation, CollinearVerticesAreDropped) {
  int last = 0;
  const auto tri = flatPoints({{0, 0}, {2, 0}, {4, 0}, {0, 4}});
  const auto t = triangulate(tri, 0, 4, 0, 3, 0, last);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].a, 0);
  EXPECT_EQ(t[0].b, 2);
  EXPECT_EQ(t[0].c, 3);
  const auto line = flatPoints({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
  EXPECT_TRUE(triangulate(line, 0, 5, 1, 3, 0, last).empty());
  EXPECT_EQ(last, 0);
}

TEST(Triangulation, ConcavePolygonAndBlockedEar) {
  // An arrow: reflex vertex 3 at (2, 1).
  const auto arrow = flatPoints({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});
  int last = 0;
  const auto t = triangulate(arrow, 0, 5, 0, 3, 0, last);
  // Five vertices with none dropped give 5 - 2 = 3 triangles.
  ASSERT_EQ(t.size(), 3u);
  for (const auto& k : t) {
    // No triangle may contain the reflex corner's cut-off region: every
    // triangle keeps the orientation of the polygon.
    EXPECT_GT(twiceArea(arrow, k), 0.0);
  }
  // A vertex exactly on the side of a candidate ear blocks it: (0,0),(4,0),(2,2)
  // with (1,1) on the side (2,2)-(0,0) is not an ear at 1.
  const auto blocked = flatPoints({{0, 0}, {4, 0}, {2, 2}, {1, 1}, {0, 3}});
  const auto b = triangulate(blocked, 0, 5, 1, 3, 0, last);
  // Stops the test if nothing came back, since b[0] is read next.
  ASSERT_FALSE(b.empty());
  EXPECT_FALSE(b[0].a == 0 && b[0].b == 1 && b[0].c == 2);
}

// Seen in the XY plane both squares shrink to a line segment without area, so they can be cut only
// in a plane that keeps their two varying coordinates.
TEST(Triangulation, PolygonsInTheSidePlanesAreProjected) {
  // In the YZ plane (x = 5) and in the XZ plane (y = -2).
  const std::vector<double> yz = {5, 0, 0, 5, 2, 0, 5, 2, 2, 5, 0, 2};
  const std::vector<double> xz = {0, -2, 0, 2, -2, 0, 2, -2, 2, 0, -2, 2};
  int last = 0;
  EXPECT_EQ(triangulate(yz, 0, 4, 0, 3, 0, last).size(), 2u);
  EXPECT_EQ(triangulate(xz, 0, 4, 0, 3, 0, last).size(), 2u);
  // Offset into the array: vertex k is point first + k.
  std::vector<double> offset = {9, 9, 9};
  // The triple of nines is point 0 and the square starts at point 1. The index expected below is
  // still 0, because first is not added to it.
  offset.insert(offset.end(), yz.begin(), yz.end());
  const auto t = triangulate(offset, 1, 4, 0, 3, 0, last);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].a, 0);
}

TEST(Triangulation, LargePolygonUsesTheAllocatedRing) {
  std::vector<std::pair<double, double>> circle;
  for (int k = 0; k < 100; ++k) {
    circle.emplace_back(std::cos(k * 2 * M_PI / 100), std::sin(k * 2 * M_PI / 100));
  }
  int last = 0;
  // A convex polygon of n vertices gives n - 2 triangles, here 98. The temporary point list lives
  // until the whole statement ends, so it outlasts the calls that read it.
  EXPECT_EQ(triangulate(flatPoints(circle), 0, 100, 0, 3, 0, last).size(), 98u);
}

// Sum of the cross products of neighbouring vertices, halved. The remainder by n joins the last
// vertex to the first, and a clockwise outline gives a negative area.
double signedArea(const std::vector<double>& p, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    s += p[3 * i] * p[3 * j + 1] - p[3 * j] * p[3 * i + 1];
  }
  return s / 2;
}

TEST(Triangulation, RandomStarPolygonsAreCoveredExactly) {
  // The fixed seed lets a failing trial number be run again with the same polygon.
  std::mt19937 rng(122);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 3 + static_cast<int>(unit(rng) * 40);
    // Angles in order with gaps below pi: star-shaped about the origin, simple.
    std::vector<std::pair<double, double>> xy;
    for (int k = 0; k < n; ++k) {
      // The factor 0.9 keeps the vertices in order: with n = 10 the steps are 36 degrees, vertex k
      // lies less than 32.4 degrees past its step, and at least 3.6 degrees remain to the next.
      const double angle = (k + 0.9 * unit(rng)) * 2 * M_PI / n;
      const double r = 1.0 + 9.0 * unit(rng);
      xy.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    const int clockwise = unit(rng) < 0.5;
    // Reversing about half of the outlines makes the computed orientation meet both directions.
    if (clockwise) std::reverse(xy.begin(), xy.end());
    const auto points = flatPoints(xy);
    const int count = static_cast<int>(xy.size());
    int last = 0;
    const auto t = triangulate(points, 0, count, 0, 3, yv::kTriangulateInXY, last);
    const double area = signedArea(points, count);
    double sum = 0;
    for (const auto& k : t) {
      const double a = twiceArea(points, k) / 2;
      // The product is positive when triangle and polygon turn the same way, whichever way that
      // is; the small allowance is for slivers with almost no area.
      EXPECT_GE(a * area, -1e-12) << "a triangle turned inside out, trial " << trial;
      sum += a;
    }
    // With no triangle turned over, an equal sum means that no area is missing or counted twice.
    EXPECT_NEAR(sum, area, 1e-9 * std::fabs(area)) << "trial " << trial;
    EXPECT_EQ(static_cast<int>(t.size()), count - 2) << "trial " << trial;
  }
}

TEST(Triangulation, RandomPolygonsWithCollinearVertices) {
  std::mt19937 rng(1220);
  std::uniform_int_distribution<int> step(1, 4);
  for (int trial = 0; trial < 100; ++trial) {
    // A staircase outline on the integer grid: many collinear vertices.
    std::vector<std::pair<double, double>> xy;
    const int w = 2 + step(rng), h = 2 + step(rng);
    for (int x = 0; x <= w; ++x) xy.emplace_back(x, 0);
    int y = 0;
    for (int x = w; x > 0; --x) {
      // The step is cut off at h: with h = 3, y = 2 and a step of 4, top is 3 and one point is
      // added. Once y has reached h, the column adds no rising points and the outline just runs
      // left.
      const int top = std::min(h, y + step(rng));
      for (int yy = y + 1; yy <= top; ++yy) xy.emplace_back(x, yy);
      y = top;
      xy.emplace_back(x - 1, y);
    }
    // Begins below (0, y), which the loop above has added, and stops above (0, 0), which is the
    // first point.
    for (int yy = y - 1; yy > 0; --yy) xy.emplace_back(0, yy);
    const auto points = flatPoints(xy);
    const int count = static_cast<int>(xy.size());
    int last = 0;
    const auto t = triangulate(points, 0, count, 0, 3, 0, last);
    double sum = 0;
    for (const auto& k : t) { sum += twiceArea(points, k) / 2; }
    // The number of triangles is not checked, because dropped collinear vertices make it differ
    // from count - 2.
    EXPECT_NEAR(sum, signedArea(points, count), 1e-9) << "trial " << trial;
  }
}

}  // namespace
