// Section properties of plane outlines against values worked by hand, and
// the point-in-polygon tests.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "database/point_operations.h"
#include "display/plane_measurement.h"
#include "display/plane_outlines.h"
#include "display/tests/plane_fixture.h"
#include "geometry/drawing_scale.h"

namespace {

using namespace yv::test;

// Checks the measured area, perimeter, centroid and moments of small planes against hand
// calculation, then the tests that decide whether a point lies in an outline. The plane tests
// store real planes and measure them by number. The polygon tests need no drawing: they pass rows
// of x, y, z, closed by a repeat of the first row, and cut the edges finely to reach the method
// used for long outlines. For those, a reference version of the crossing count written out here
// serves as the yardstick.
struct Properties {
  double area, perimeter, sx, sy, ixx, iyy, cx, cy, cz, volume;
  int points, status;
};

Properties measure(int n) {
  // Starts zeroed, so a value that the call does not set reads as 0.
  Properties p{};
  Plane_Section_Properties(n, 0.0, p.area, p.points, p.perimeter, p.sx, p.sy, p.ixx, p.iyy, p.cx,
                           p.cy, p.cz, p.volume, p.status);
  return p;
}

class PlaneMeasurement : public PlaneTest {};

TEST_F(PlaneMeasurement, ASquareInBothDirections) {
  const std::vector<int> corners = rectangle(0, 0, 10, 10);
  const struct {
    const char* what;
    std::vector<int> chain;
    double sign;
  } cases[] = {
      {"anticlockwise", {corners[0], corners[1], corners[2], corners[3]}, -1.0},
      {"clockwise", {corners[0], corners[3], corners[2], corners[1]}, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Properties p = measure(plane(c.chain, 0));
    ASSERT_EQ(p.status, 0);
    EXPECT_DOUBLE_EQ(p.area, 100.0 * c.sign);
    // The chain has four words and no closing point, yet 40 includes the edge from the last corner
    // back to the first.
    EXPECT_DOUBLE_EQ(p.perimeter, 40.0);
    EXPECT_DOUBLE_EQ(p.cx, 5.0);
    EXPECT_DOUBLE_EQ(p.cy, 5.0);
    // About the centroid a square of side 10 has 10 * 10^3 / 12 = 833.3, which carries the sign of
    // the area.
    EXPECT_NEAR(p.ixx, 100.0 * 100.0 / 12.0 * c.sign, 1e-9);
    EXPECT_NEAR(p.iyy, 100.0 * 100.0 / 12.0 * c.sign, 1e-9);
    // Area times the path of the centroid, 100 * 2 * pi * 5, for a turn about an axis 5 away; it
    // is positive in both directions.
    EXPECT_NEAR(p.volume, 2 * 3.141592653589793 * 500.0, 1e-9);
    EXPECT_EQ(p.points, 4);
  }
}

TEST_F(PlaneMeasurement, AnEdgeOfNoLengthChangesNothing) {
  const int a = point(0, 0), b = point(12, 0), c = point(4, 9);
  const Properties plain = measure(plane({a, b, c}, 0));
  // A second point on the corner: an edge of no length.
  int twin = 0, status = 0;
  // Makes a new record directly, since point() goes through Store_Point with a tolerance of 0.5
  // and this test needs two numbers at one place.
  New_Point_Record(12, 0, 0, twin, status);
  ASSERT_EQ(status, 0);
  const Properties repeated = measure(plane({a, b, twin, c}, 0));
  // Base 12 and height 9 give 54, negative because the corners run anticlockwise. The centroid is
  // the mean of the corners: x = (0 + 12 + 4) / 3, y = 9 / 3.
  EXPECT_DOUBLE_EQ(plain.area, -54.0);
  EXPECT_DOUBLE_EQ(repeated.area, plain.area);
  EXPECT_DOUBLE_EQ(repeated.perimeter, plain.perimeter);
  EXPECT_DOUBLE_EQ(repeated.cx, plain.cx);
  EXPECT_DOUBLE_EQ(repeated.ixx, plain.ixx);
  EXPECT_NEAR(plain.cx, 16.0 / 3.0, 1e-12);
  EXPECT_NEAR(plain.cy, 3.0, 1e-12);
}

TEST_F(PlaneMeasurement, AHoleSubtracts) {
  std::vector<int> outer = rectangle(0, 0, 10, 10), inner = rectangle(2, 2, 4, 4);
  // The outer loop is closed by its first point, then the hole's first point, negated, and -32000
  // lead over to the hole, which runs clockwise.
  std::vector<int> chain = {outer[0], outer[1], outer[2], outer[3], outer[0], -inner[0],
                            -32000,   inner[3], inner[2], inner[1], inner[0]};
  double area = 0, perimeter = 0;
  int status = -1;
  Plane_Area(plane(chain, 0), area, perimeter, status);
  EXPECT_EQ(status, 0);
  // 100 less the 2 x 2 hole. The perimeter adds the hole's edges, 40 + 8, but not the jump between
  // the loops. Unlike the section properties above, the area is positive for an anticlockwise
  // outer loop.
  EXPECT_DOUBLE_EQ(area, 96.0);
  EXPECT_DOUBLE_EQ(perimeter, 48.0);
}

TEST_F(PlaneMeasurement, FreeRecordsAndCompoundsAreNotMeasured) {
  const int compound = plane({point(0, 0), point(1, 0), point(0, 1)}, -971);
  EXPECT_EQ(measure(compound).status, yv::plane_measure::kCompound);
  EXPECT_EQ(measure(compound).area, yv::plane_measure::kNotComputed);
  // Reuses the three points stored for the compound, by their numbers.
  const int freed = plane({1, 2, 3}, 0);
  Load_Plane(freed);
  // Writing kFree into the style word and storing the record makes it count as free while its
  // chain stays in place.
  Current.plane.rec.w[yv::plane::kStyle] = yv::plane::kFree;
  Put_Plane(freed);
  EXPECT_EQ(measure(freed).status, yv::plane_measure::kFreeRecord);
}

// Rows (x, y, 0) of a closed outline.
std::vector<double> rowsOf(const std::vector<std::pair<double, double>>& points) {
  std::vector<double> rows;
  for (const auto& p : points) rows.insert(rows.end(), {p.first, p.second, 0.0});
  return rows;
}

// The outline with each edge cut into k pieces.
std::vector<double> subdivided(const std::vector<std::pair<double, double>>& points, int k) {
  std::vector<std::pair<double, double>> fine;
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    for (int j = 0; j < k; ++j) {
      // j stops before k, so the end of an edge is left to the next edge and no corner appears
      // twice.
      const double t = static_cast<double>(j) / k;
      fine.push_back({points[i].first + t * (points[i + 1].first - points[i].first),
                      points[i].second + t * (points[i + 1].second - points[i].second)});
    }
  // Closes the outline with the one point the loop leaves out: a square of 5 points cut by 60
  // gives 4 * 60 + 1 = 241 rows.
  fine.push_back(points.back());
  return rowsOf(fine);
}

TEST(PointInPolygon, InsideOutsideAndOnTheOutline) {
  const std::vector<std::pair<double, double>> square = {
      {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  const std::vector<std::pair<double, double>> diamond = {{0, 5}, {5, 10}, {10, 5}, {5, 0}, {0, 5}};
  // The result is 1 inside, 0 outside, and minus the number of the edge when the point lies on the
  // outline. The corner (10, 10) ends edge 2, hence -2; the top edge is the third, hence -3.
  const struct {
    const char* what;
    const std::vector<std::pair<double, double>>& outline;
    double x, y;
    int result;
  } cases[] = {
      {"inside", square, 5, 5, 1},
      {"outside", square, 15, 5, 0},
      {"at a corner", square, 10, 10, -2},
      {"on the top edge", square, 5, 10, -3},
      {"a ray through two corners, outside", diamond, -2, 5, 0},
      {"a ray through two corners, inside", diamond, 5, 5, 1},
      {"beside a corner", diamond, 12, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<double> rows = rowsOf(c.outline);
    // 9 is no possible result here, so a call that sets nothing fails.
    int result = 9;
    Point_In_Polygon(rows.data(), 5, c.x, c.y, result);
    EXPECT_EQ(result, c.result);
    // Negative results name an edge, and cutting the edges renumbers them, so only inside and
    // outside are compared again.
    if (c.result >= 0) {
      // Cut into more than 199 rows, the direct test gives the same.
      const std::vector<double> fine = subdivided(c.outline, 60);
      Point_In_Polygon(fine.data(), static_cast<int>(fine.size() / 3), c.x, c.y, result);
      EXPECT_EQ(result, c.result) << "direct";
    }
  }
}

TEST(PointInPolygon, APointWithinTheToleranceOfALongOutlineIsOnIt) {
  const std::vector<double> fine = subdivided({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 60);
  int result = 0;
  Point_In_Polygon(fine.data(), static_cast<int>(fine.size() / 3), 10.0005, 4.1, result);
  // The bottom edge takes rows 1 to 60 and the right edge starts at row 61. Its pieces are 10 / 60
  // long, so row 85 is 24 pieces up, at y = 4.
  EXPECT_EQ(result, -85) << "the piece of the right edge from y = 4 to 4.17";
  // 0.002 from the edge is already outside, while 0.0005 was on it; the tolerance lies between the
  // two.
  Point_In_Polygon(fine.data(), static_cast<int>(fine.size() / 3), 10.002, 4.1, result);
  EXPECT_EQ(result, 0);
}

// The direct crossing test as it keeps the direction of every edge it
// passes (the edges touching a separator row leave it as it was).
int crossingsKeepingEachDirection(const std::vector<double>& rows, double px, double py) {
  const double t = Drawing_Scale_Common.coincidenceTolerance;
  const int count = static_cast<int>(rows.size() / 3);
  // Rows are counted from 1 here, so that the returned -i is the edge number.
  auto x = [&](int i) { return rows[3 * static_cast<std::size_t>(i - 1)]; };
  auto y = [&](int i) { return rows[3 * static_cast<std::size_t>(i - 1) + 1]; };
  // The last row repeats the first, so the edge before edge 1 starts at row count - 1.
  bool previousUp = y(1) >= y(count - 1);
  int crossings = 0;
  for (int i = 1; i < count; ++i) {
    const double xi = x(i), yi = y(i), xj = x(i + 1), yj = y(i + 1);
    // An x below -1e18 marks a separator row. Both edges touching it are skipped without changing
    // previousUp.
    if (xi < -1e18 || xj < -1e18) continue;
    const bool up = yj >= yi;
    const bool startsLevel = std::abs(yi - py) < t;
    if (startsLevel) {
      if (std::abs(xi - px) < t) return -i;
      if (std::abs(yj - py) < t) {
        // A level edge at the height of the point holds the point unless both ends lie on the same
        // side of it.
        if (!((xi > px + t && xj > px + t) || (xi < px - t && xj < px - t))) return -i;
        previousUp = up;
        continue;
      }
    }
    // Edges wholly to the left, level, or wholly above or below cannot be crossed by the ray to
    // the right.
    const bool passes = (xi < px - t && xj < px - t) || std::abs(yi - yj) < t ||
                        (yi < py - t && yj < py - t) || (yi > py + t && yj > py + t);
    // An edge starting on the ray and going on in the direction of the one before was already
    // counted at that one's end. For the diamond seen from (-2, 5), each side corner thus counts
    // once, making 2 and so outside. Where the direction turns, the edge is counted too, and the
    // pair cancels in the parity.
    if (passes || (startsLevel && up == previousUp)) {
      previousUp = up;
      continue;
    }
    // The division is sound because edges with a height below the tolerance were passed over
    // above.
    const double cx = xi + (xj - xi) / (yj - yi) * (py - yi);
    if (std::abs(cx - px) < t) return -i;
    if (cx >= px) ++crossings;
    previousUp = up;
  }
  // An odd number of crossings means inside.
  return crossings % 2;
}

TEST(PointInPolygon, TheDirectTestLooksUpTheDirectionOnlyWhereItCounts) {
  const std::vector<std::pair<double, double>> diamond = {{0, 5}, {5, 10}, {10, 5}, {5, 0}, {0, 5}};
  // Teeth whose tips and notches lie on the rays y = 2 and y = 8, with a
  // level top run through y = 8.
  const std::vector<std::pair<double, double>> comb = {
      {0, 0}, {12, 0}, {12, 8}, {10, 8}, {9, 2}, {8, 8}, {6, 8}, {5, 2}, {4, 8}, {0, 8}, {0, 0}};
  // A frame of two loops, the separator row between them.
  std::vector<double> frame = subdivided({{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}, 30);
  // -1e19 lies beyond the -1e18 limit that marks a separator.
  frame.insert(frame.end(), {-1e19, 5.0, 0.0});
  const std::vector<double> hole = subdivided({{5, 5}, {5, 15}, {15, 15}, {15, 5}, {5, 5}}, 30);
  frame.insert(frame.end(), hole.begin(), hole.end());
  const struct {
    const char* what;
    std::vector<double> rows;
  } outlines[] = {
      {"diamond", subdivided(diamond, 60)},
      {"comb", subdivided(comb, 25)},
      {"frame with a hole", frame},
  };
  for (const auto& o : outlines) {
    SCOPED_TRACE(o.what);
    const int count = static_cast<int>(o.rows.size() / 3);
    // Makes sure each outline is long enough to take the direct path; the shortest, the diamond,
    // has 241 rows.
    ASSERT_GT(count, yv::plane_measure::kTurnedRows) << "the direct test";
    // Query points on a grid through every vertex height and beside it.
    for (double py = -1; py <= 21; py += 0.5)
      for (double px = -1; px <= 21; px += 0.25) {
        int result = 9;
        Point_In_Polygon(o.rows.data(), count, px, py, result);
        ASSERT_EQ(result, crossingsKeepingEachDirection(o.rows, px, py))
            << "(" << px << ", " << py << ")";
      }
  }
}

TEST(RotatedCrossingTest, TurnsAwayFromEveryEdge) {
  const std::vector<double> rectangle = rowsOf({{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}});
  EXPECT_EQ(yv::crossingTurnAngle(rectangle.data(), 5), 100);
  int result = 0;
  // Called directly rather than through Point_In_Polygon: the centre must be inside, and a point 5
  // beyond the right edge outside.
  Rotated_Crossing_Test(rectangle.data(), 5, 10, 5, result);
  EXPECT_EQ(result, 1);
  Rotated_Crossing_Test(rectangle.data(), 5, 25, 5, result);
  EXPECT_EQ(result, 0);
}

TEST(PointInPlaneOutline, ARayThroughAVertex) {
  // The ray y = 5 meets the left and right corners of the diamond, and the
  // tip (10, 5) of the arrow at its extreme.
  const std::vector<std::pair<double, double>> shapes[] = {
      {{0, 5}, {5, 10}, {10, 5}, {5, 0}, {0, 5}},
      {{0, 0}, {10, 5}, {0, 10}, {0, 0}},
  };
  const struct {
    int shape;
    double x, y;
    int inside;
  } cases[] = {{0, 5, 5, 1}, {0, -1, 5, 0}, {1, 5, 5, 1}, {1, -1, 5, 0}, {1, 11, 5, 0}};
  for (const auto& c : cases) {
    const std::vector<double> rows = rowsOf(shapes[c.shape]);
    // Point_In_Plane_Outline reads the shared point list, not an argument. The outline begins at
    // row 1, three numbers in, and row 0 is left as it is.
    std::copy(rows.begin(), rows.end(), Plane_Points_Common.xyz.begin() + 3);
    int crossings = 0;
    // From (-1, 5) the ray meets the arrow's left edge and then its tip, where both edges rise;
    // the tip must count once, making 2 and so outside.
    EXPECT_EQ(Point_In_Plane_Outline(static_cast<int>(rows.size() / 3), c.x, c.y, crossings),
              c.inside)
        << c.shape << " " << c.x;
  }
}

}  // namespace
