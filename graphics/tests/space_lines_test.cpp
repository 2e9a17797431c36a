// Meeting points of 3D and 2D lines, the direction codes of dimensions, and
// the lines found in a point's reference chain.
#include <cmath>

#include "database/layers.h"
#include "database/point_operations.h"
#include "geometry/drawing_scale.h"
#include "geometry/tests/drawing_fixture.h"
#include "graphics/space_lines.h"

namespace {

using yv::test::DrawingTest;

class SpaceLines : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    yv::resetLayerTable();  // every layer shown
  }
  static int line(int p, int q) {
    const int points[2] = {p, q};
    int n = 0, status = 0;
    Add_Line(points, n, status);
    return n;
  }
};

TEST_F(SpaceLines, ThreeDLinesMeetWithinTheToleranceOrMissOrRunParallel) {
  // Lines count as meeting within a thousandth of the drawing's coincidence tolerance. The case at
  // half of that passes, while the one 0.01 above the first line misses.
  const double tolerance = Drawing_Scale_Common.coincidenceTolerance * 0.001;
  const struct {
    double d2[3], p2[3];
    int status;
    double x;  // z is 0 wherever they meet
  } cases[] = {{{0, 1, 0}, {1, -1, 0}, 0, 1.0},
               {{0, 1, 0}, {1, -1, 0.01}, 1, 0.0},
               {{0, 1, 0}, {1, -1, 0.5 * tolerance}, 0, 1.0},
               {{2, 0, 0}, {0, 5, 0}, 1, 0.0},
               {{0, 1, 1}, {4, -1, -1}, 0, 4.0}};
  for (const auto& c : cases) {
    double x = 9, y = 9, z = 9;
    int status = -1;
    // The first line is the x axis, given as a direction and then a point; the second takes its
    // direction from d2 and its point from p2. In the last case, going from (4, -1, -1) along (0,
    // 1, 1) reaches the axis at x = 4.
    Intersect_Lines_3D(1, 0, 0, 0, 0, 0, c.d2[0], c.d2[1], c.d2[2], c.p2[0], c.p2[1], c.p2[2], x, y,
                       z, status);
    EXPECT_EQ(status, c.status) << c.p2[2];
    EXPECT_NEAR(x, c.x, 1e-12) << c.p2[2];
    // The outputs start at 9, so this shows that a miss sets them to 0 and doesn't leave them
    // alone.
    if (status == 1) { EXPECT_EQ(y, 0.0); }
    EXPECT_NEAR(z, 0.0, tolerance);
  }
}

// The first segment runs from (0, 0) to (2, 0), so its parameter is x / 2: a crossing at x = 3
// gives 1.5. The limit itself is outside, so 1.5 fails with limit 1.5 and passes with 1.6. The
// margin opens the lower side: 0 fails with no margin and passes with 0.1. The parameter is set
// even when the status is 1, unless the lines are parallel.
TEST_F(SpaceLines, TwoDSegmentsCountInsideTheirOpenWindow) {
  const struct {
    double x3, y3, x4, y4, margin, limit;
    int status;
    double t1;
  } cases[] = {{1, -1, 1, 1, 0, 1, 0, 0.5},   {1, -1, 1, 1, 0, 0.5, 1, 0.5},
               {0, -1, 0, 1, 0, 1, 1, 0.0},   {0, -1, 0, 1, 0.1, 1, 0, 0.0},
               {3, -1, 3, 1, 0, 1.5, 1, 1.5}, {3, -1, 3, 1, 0, 1.6, 0, 1.5}};
  for (const auto& c : cases) {
    double t1 = 0, t2 = 0, x = 0, y = 0;
    int status = -1;
    Line_Pair_Intersect_2D(0, 0, 2, 0, c.x3, c.y3, c.x4, c.y4, t1, t2, x, y, c.margin, c.limit,
                           status);
    EXPECT_EQ(status, c.status) << c.x3 << " " << c.limit;
    EXPECT_DOUBLE_EQ(t1, c.t1) << c.x3;
    if (status == 0) { EXPECT_DOUBLE_EQ(x, 2 * c.t1); }
  }
  double t1 = 7, t2 = 7, x = 0, y = 0;
  int status = 0;
  Line_Pair_Intersect_2D(0, 0, 2, 0, 0, 1, 2, 1, t1, t2, x, y, 0, 1, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(t1, 7) << "parallel lines leave the parameters";
  EXPECT_EQ(t2, 7);
}

TEST_F(SpaceLines, DirectionCodesByRange) {
  const int a = point(0, 0, 0), b = point(0, 5, 0);
  const int n = line(a, b);
  const double r = std::sqrt(0.5);
  // From 3010000 on, the codes here carry an angle in hundredths of a degree: 3014500 holds 4500,
  // which is 45 degrees and gives (r, r, 0). A plain line number gives that line's direction at
  // unit length, though the line is 5 long, and 1500000 added to it gives the direction across the
  // line. A number with no line behind it, or -4, fails.
  const struct {
    int code;
    double d[3];
    int status;
  } cases[] = {{0, {1, 0, 0}, 0},           {3010000, {1, 0, 0}, 0}, {3019000, {0, 1, 0}, 0},
               {3028000, {1, 0, 0}, 0},  // 180 degrees folds to 0
               {3014500, {r, r, 0}, 0},     {3004000, {0, 1, 0}, 0}, {n, {0, 1, 0}, 0},
               {1500000 + n, {1, 0, 0}, 0}, {n + 1, {0, 0, 0}, 1},   {-4, {0, 0, 0}, 1}};
  for (const auto& c : cases) {
    double dx = 9, dy = 9, dz = 9;
    int status = -1;
    Decode_Direction_Code(c.code, dx, dy, dz, 3.0, 1.0, 0.0, status);
    EXPECT_EQ(status, c.status) << c.code;
    // For a failing code the direction is not compared; the zeros in the table are fillers.
    if (status != 0) continue;
    EXPECT_NEAR(dx, c.d[0], 1e-12) << c.code;
    EXPECT_NEAR(dy, c.d[1], 1e-12) << c.code;
    EXPECT_NEAR(dz, c.d[2], 1e-12) << c.code;
  }
}

TEST_F(SpaceLines, LinesFoundOrMissingInAPointsChain) {
  const int p = point(0, 0, 0), q = point(1, 0, 0), r = point(0, 1, 0), s = point(5, 5, 0);
  const int pq = line(p, q);
  const int rp = line(r, p);
  int found = -1;
  Find_Line_To_Point(p, q, found);
  EXPECT_EQ(found, pq);
  Find_Line_To_Point(p, r, found);
  EXPECT_EQ(found, rp) << "either end counts";
  Find_Line_To_Point(p, s, found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(Point_Lacks_Line_To(p, q), 0);
  EXPECT_EQ(Point_Lacks_Line_To(p, s), 1);
  // From here the two answers part: the search gives 0 for the hidden line, while the other test
  // still reports that the points are joined. A 0 from Find_Line_To_Point is therefore no proof
  // that a new line between them wouldn't be a duplicate.
  Flip_Line_Flag(pq);  // a flagged line is not shown
  Find_Line_To_Point(p, q, found);
  EXPECT_EQ(found, 0) << "hidden lines are passed over";
  EXPECT_EQ(Point_Lacks_Line_To(p, q), 0) << "the chain test sees every line";
}

}  // namespace
