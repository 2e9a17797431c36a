// Arc and curve pieces of plane outlines, read into the shared plane point
// list: the shape of a piece between two radii, the chords of circles and
// of bulge markers, and curve stretches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/curve_record.h"
#include "database/tests/entity_makers.h"
#include "display/outline_pieces.h"
#include "display/plane_outlines.h"
#include "display/tests/plane_fixture.h"

namespace {

using namespace yv::test;

class OutlinePieces : public PlaneTest {
 protected:
  // The rows of the plane's outline (the closing row included).
  static int rows(int n, double chord = 0.0) {
    int count = 0, status = -1;
    Read_Plane_Points(n, -888, count, chord, status);
    EXPECT_EQ(status, 0);
    return count;
  }
  static double radius(int r) {
    const std::vector<double> v = listRow(r);
    return std::hypot(v[0], v[1]);
  }
  // The arc of a circle about the origin from (sx, sy) to (ex, ey).
  static int arc(double sx, double sy, double ex, double ey) {
    return storeCircle(0, 0, sx, sy, false, ex, ey);
  }
  static int startOf(int circle) {
    Load_Circle(circle);
    return Current.circle.rec.w[yv::circle::kStart];
  }
  static int endOf(int circle) {
    Load_Circle(circle);
    return Current.circle.rec.w[yv::circle::kEnd];
  }
};

TEST_F(OutlinePieces, AQuarterTurnBetweenTwoRadiiIsAQuarterEllipse) {
  const int c = arc(10, 0, 0, 20);
  const int n = plane({startOf(c), -endOf(c), c}, 0);
  const int count = rows(n);
  ASSERT_GE(count, 6);
  for (int r = 2; r < count - 1; ++r) {
    const std::vector<double> v = listRow(r);
    EXPECT_NEAR(v[0] * v[0] / 100 + v[1] * v[1] / 400, 1.0, 1e-9) << r;
  }
  EXPECT_EQ(listRow(count - 1), (std::vector<double>{0, 20, 0})) << "the piece ends at its point";
}

TEST_F(OutlinePieces, OtherTurnsBetweenTwoRadiiAreSpirals) {
  const double a = 100.0 * 3.141592653589793 / 180.0;
  const int c = arc(10, 0, 20 * std::cos(a), 20 * std::sin(a));
  const int count = rows(plane({startOf(c), -endOf(c), c}, 0));
  ASSERT_GE(count, 6);
  for (int r = 2; r < count - 1; ++r) {
    EXPECT_GT(radius(r), radius(r - 1)) << r;
    EXPECT_NEAR(radius(r), 10.0 + 10.0 * (r - 1) / (count - 2), 1e-9) << r;
  }
}

TEST_F(OutlinePieces, ChordCountsOfCirclePieces) {
  const struct {
    const char* what;
    double ex, ey;  // 0, 0: a full circle
    double radius, chord;
    int stored, chords;
  } cases[] = {
      {"a small full circle has twelve", 0, 0, 1, 0.0, 0, 12},
      {"a small part has four", 0.5, 0.5 * std::sqrt(3.0), 1, 0.0, 0, 4},
      {"the fixed count per turn: half a circle", -1, 0, 1, 2.8, 0, 12},
      {"the resolution rule", -40, 0, 40, 0.0, 0, 45},
      {"a stored count below the limit", -40, 0, 40, 0.0, 6, 6},
      {"a stored count at the limit is not taken", -40, 0, 40, 0.0, 16, 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool full = c.ex == 0 && c.ey == 0;
    const int circle =
        storeCircle(0, 0, c.radius, 0, full, c.ex * c.radius / (full ? 1 : std::hypot(c.ex, c.ey)),
                    c.ey * c.radius / (full ? 1 : std::hypot(c.ex, c.ey)));
    if (c.stored != 0) setChordCode(circle, c.stored);
    const int s = startOf(circle);
    const int n = full ? plane({s, -s, circle}, 0) : plane({s, -endOf(circle), circle}, 0);
    // The start, the chords, and the closing row (a full circle closes
    // itself).
    EXPECT_EQ(rows(n, c.chord) - (full ? 1 : 2), c.chords);
  }
}

TEST_F(OutlinePieces, AMarkerArcTakesNoChordCountOfTheCircleLoadedLast) {
  // A quarter turn of radius 10 / sqrt(2) by its bulge, after a circle with a
  // stored count of six was loaded.
  const int circle = storeCircle(0, 0, 40, 0);
  setChordCode(circle, 6);
  const int a = point(0, 0), b = point(10, 0);
  const int k = static_cast<int>(std::lround(std::tan(3.141592653589793 / 8) * 10000000));
  const int n = plane({a, -b, yv::outline_piece::kMarkerBase + k}, 0);
  Load_Circle(circle);
  const int count = rows(n);
  EXPECT_EQ(count - 2, 12);
  // Every chord point lies on the arc about (5, 5), below the chord.
  for (int r = 2; r < count; ++r) {
    const std::vector<double> v = listRow(r);
    EXPECT_NEAR(std::hypot(v[0] - 5, v[1] - 5), std::sqrt(50.0), 1e-6) << r;
    EXPECT_LE(v[1], 0.0) << r;
  }
}

TEST_F(OutlinePieces, ACurveStretchRunsEitherWayAlongTheCurve) {
  const int a = point(0, 0), b = point(10, 10), c = point(20, 0);
  const int curve = makeCurve({a, b, c});  // a polyline: its rows are its points
  const struct {
    std::vector<int> chain;
    std::vector<double> second;
  } cases[] = {{{a, -c, -curve}, {10, 10, 0}}, {{c, -a, -curve}, {10, 10, 0}}};
  for (const auto& k : cases) {
    const int count = rows(plane(k.chain, 0));
    ASSERT_GE(count, 4);
    EXPECT_EQ(listRow(2), k.second);
  }
}

// A smooth curve's stretch follows the curve's own chords, either way along
// it: the rows bend off the straight joins of its points, pass over the
// middle point and run from one end to the other (a row repeats where one
// piece of the curve ends and the next starts).
TEST_F(OutlinePieces, ASmoothCurveStretchIsCollectedCurved) {
  const int a = point(0, 0), b = point(10, 10), c = point(20, 0);
  const int curve = makeCurve({a, b, c});
  Load_Curve(curve);
  Current.curve.rec.w[yv::curve::kKind] = -1;  // smooth, free ends
  Put_Curve(curve);
  const struct {
    std::vector<int> chain;
    double step;  // the sign of x's change along the rows
  } cases[] = {{{a, -c, -curve}, 1.0}, {{c, -a, -curve}, -1.0}};
  for (const auto& k : cases) {
    const int count = rows(plane(k.chain, 0));
    ASSERT_GE(count, 8) << "more chords than the curve has points";
    double top = 0.0, bend = 0.0;
    for (int r = 2; r <= count - 1; ++r) {
      const std::vector<double> v = listRow(r), u = listRow(r - 1);
      EXPECT_GE((v[0] - u[0]) * k.step, 0.0) << r;
      top = std::max(top, v[1]);
      // Distance from the straight join of the two points the row lies between.
      const double join = v[0] <= 10 ? v[0] : 20 - v[0];
      bend = std::max(bend, std::fabs(v[1] - join));
    }
    EXPECT_NEAR(top, 10.0, 0.5);
    EXPECT_GT(bend, 0.5);
  }
}

}  // namespace
