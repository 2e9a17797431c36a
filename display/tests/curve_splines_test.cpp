// Bezier curves and open uniform B-splines against their closed forms, for
// several orders and point counts; end handles, closed B-splines, the step
// counts and the curves too large for the basis table.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "display/curve_splines.h"
#include "display/tests/curve_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

using Points = std::vector<std::pair<double, double>>;

class CurveSplines : public CurveTest {
 protected:
  // The stream of curve n drawn without culling, in model coordinates:
  // every test curve starts at the origin, so its plane stays off.
  const std::vector<Curve_Output>& streamOf(int kind, const Points& points) {
    return drawnStream(curveThrough(kind, points));
  }
  static std::pair<double, double> bezier(const Points& p, double t) {
    // De Casteljau.
    Points q = p;
    for (std::size_t r = 1; r < q.size(); ++r)
      for (std::size_t i = 0; i + r < q.size(); ++i) {
        q[i].first = (1 - t) * q[i].first + t * q[i + 1].first;
        q[i].second = (1 - t) * q[i].second + t * q[i + 1].second;
      }
    return q[0];
  }
};

TEST_F(CurveSplines, BezierCurvesAreTheirClosedForm) {
  const Points cases[] = {
      {{0, 0}, {40, 80}, {100, 0}},
      {{0, 0}, {20, 60}, {80, 60}, {100, 0}},
      {{0, 0}, {10, 50}, {50, 90}, {90, 50}, {100, 0}},
  };
  for (const Points& p : cases) {
    SCOPED_TRACE(p.size());
    const auto& s = streamOf(2, p);
    const int q = static_cast<int>(s.size()) - 1;
    ASSERT_GE(q, 1);
    EXPECT_EQ(s.front().what, 'm');
    for (int j = 0; j <= q; ++j) {
      const auto [x, y] = bezier(p, static_cast<double>(j) / q);
      EXPECT_NEAR(s[j].x, x, 1e-9) << j;
      EXPECT_NEAR(s[j].y, y, 1e-9) << j;
    }
    EXPECT_EQ(s.back().x, p.back().first) << "ends exactly at its last point";
    EXPECT_EQ(s.back().y, p.back().second);
  }
}

TEST_F(CurveSplines, ABezierCurveTakesItsStepsFromItsControlPolygon) {
  // Legs of 50 and 50 at the coarse step of twice the tolerance (1): 50.
  const auto& s = streamOf(2, {{0, 0}, {30, 40}, {60, 0}});
  EXPECT_EQ(draws(s), 50);
}

TEST_F(CurveSplines, EndHandlesGiveTheDirectionAtEachEnd) {
  // A B C D: the curve runs from B to C, leaving B away from A.
  const Points p = {{0, 0}, {10, 10}, {90, 10}, {100, 0}};
  for (int kind : {3, 25}) {
    SCOPED_TRACE(kind);
    const auto& s = streamOf(kind, p);
    ASSERT_GE(s.size(), 3u);
    EXPECT_NEAR(s.front().x, 10, 1e-9);
    EXPECT_NEAR(s.front().y, 10, 1e-9);
    EXPECT_NEAR(s.back().x, 90, 1e-9);
    EXPECT_NEAR(s.back().y, 10, 1e-9);
  }
  // The rows stay: the curve drawn again (as in a second viewport) is the same.
  const int n = curveThrough(3, p);
  const auto first = drawnStream(n);
  EXPECT_EQ(drawnStream(n).back().x, first.back().x);
  EXPECT_EQ(drawnStream(n).front().y, first.front().y);
  // In fine steps the first chord of the Bezier curve runs along A B.
  Drawing_Scale_Common.sizeFactor = 0.001;
  const auto& s = streamOf(3, p);
  EXPECT_NEAR(std::atan2(s[1].y - s[0].y, s[1].x - s[0].x), std::atan2(1.0, 1.0), 1e-3);
}

TEST_F(CurveSplines, BSplinesAreTheirClosedForm) {
  struct Case {
    const char* what;
    int kind;
    Points p;
    double u;     // a parameter, as a fraction of the stream
    double x, y;  // the point there
  } cases[] = {
      // Order 3 over 3 points: the quadratic Bezier curve.
      {"order 3, 3 points", 21, {{0, 0}, {40, 80}, {100, 0}}, 0.5, 45, 40},
      // Order 2: the control polygon itself, through its corners.
      {"order 2, 3 points", 11, {{0, 0}, {40, 80}, {100, 0}}, 0.5, 40, 80},
      // Order 3 over 4 points: the middle knot is the middle of P1 P2.
      {"order 3, 4 points", 21, {{0, 0}, {20, 60}, {80, 60}, {100, 0}}, 0.5, 50, 60},
      // Order 4 over 4 points: the cubic Bezier curve.
      {"order 4, 4 points", 31, {{0, 0}, {20, 60}, {80, 60}, {100, 0}}, 0.5, 50, 45},
      // Order 4 over 5 points at the inner knot of 0 0 0 0 1 2 2 2 2: the
      // weights 1/4, 1/2, 1/4 of P1, P2, P3.
      {"order 4, 5 points", 31, {{0, 0}, {12, 0}, {24, 48}, {36, 0}, {48, 0}}, 0.5, 24, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto& s = streamOf(c.kind, c.p);
    const int m = static_cast<int>(s.size()) - 1;
    ASSERT_EQ(m % 2, 0) << "the stream has a middle point";
    EXPECT_NEAR(s[m / 2].x, c.x, 1e-9);
    EXPECT_NEAR(s[m / 2].y, c.y, 1e-9);
    EXPECT_EQ(s.front().x, c.p.front().first);
    EXPECT_EQ(s.back().x, c.p.back().first) << "exactly the last point";
    EXPECT_EQ(s.back().y, c.p.back().second);
  }
}

// The Bezier point at t evaluated alone, as the weights of each point are
// formed: powers of 1 - t from the top, binomials, running powers of t.
std::pair<double, double> bernsteinPoint(const Points& p, double t) {
  const int n = static_cast<int>(p.size()) - 1;
  std::vector<double> powers(static_cast<std::size_t>(n + 1));
  const double s = 1.0 - t;
  powers[static_cast<std::size_t>(n)] = 1.0;
  for (int i = n - 1; i >= 0; --i) powers[i] = powers[i + 1] * s;
  double x = 0.0, y = 0.0, ti = 1.0;
  for (int i = 0; i <= n; ++i) {
    const double w = Bezier_Binomial(n, i) * ti * powers[i];
    x += w * p[i].first;
    y += w * p[i].second;
    ti *= t;
  }
  return {x, y};
}

// A random walk of the number of points, starting at the origin.
Points walk(int count, unsigned seed) {
  Points p{{0, 0}};
  unsigned r = seed;
  for (int i = 1; i < count; ++i) {
    r = r * 1103515245u + 12345u;
    p.push_back(
        {p.back().first + 5 + (r >> 16) % 37, p.back().second + double((r >> 8) % 41) - 20});
  }
  return p;
}

// The points of a curve are computed several at a time: each is exactly
// the point computed alone, whatever its place in its group.
TEST_F(CurveSplines, BezierPointsAreThoseEvaluatedOneByOne) {
  for (int count : {3, 4, 7, 20, 33}) {
    SCOPED_TRACE(count);
    const Points p = walk(count, static_cast<unsigned>(count));
    const auto& s = streamOf(2, p);
    const int q = static_cast<int>(s.size()) - 1;
    ASSERT_GE(q, 5);
    for (int j = 1; j < q; ++j) {
      const auto [x, y] = bernsteinPoint(p, static_cast<double>(j) / q);
      ASSERT_EQ(s[j].x, x) << j << " of " << q;
      ASSERT_EQ(s[j].y, y) << j << " of " << q;
    }
  }
}

// B-splines of the small orders take their basis from a table of their own:
// each point is exactly the one B_Spline_Point gives at its parameter.
TEST_F(CurveSplines, BSplinePointsAreThoseOfTheBasisTable) {
  for (int order : {2, 3, 4, 6, 8, 9}) {
    for (int count : {order + 1, order + 3, 20}) {
      SCOPED_TRACE(testing::Message() << "order " << order << ", " << count << " points");
      const Points p = walk(count, static_cast<unsigned>(order * 100 + count));
      const auto& s = streamOf(10 * (order - 1) + 1, p);
      const int total = static_cast<int>(s.size()) - 1;
      ASSERT_GE(total, count);
      std::vector<double> px, py;
      for (const auto& [x, y] : p) {
        px.push_back(x);
        py.push_back(y);
      }
      const int n = count - 1;
      const double range = n - order + 2;
      for (int j = 0; j <= total; ++j) {
        double x = 0, y = 0;
        ASSERT_TRUE(B_Spline_Point(x, y, j * range / total, n, order, px.data(), py.data()));
        ASSERT_EQ(s[j].x, x) << j << " of " << total;
        ASSERT_EQ(s[j].y, y) << j << " of " << total;
      }
    }
  }
}

// Curves alike (the same kind, point count and steps) share the weights of
// their points: a curve drawn after another of the same shape mirrored, and
// again after it, still gives exactly its own points.
TEST_F(CurveSplines, CurvesAlikeEachGiveTheirOwnPoints) {
  const Points p = walk(12, 41u);
  Points mirrored = p;
  for (auto& point : mirrored) point.second = -point.second;
  const int n = static_cast<int>(p.size()) - 1;
  for (int order : {0, 3, 4}) {
    SCOPED_TRACE(testing::Message() << "order " << order << " (0: Bezier)");
    const int kind = order == 0 ? 2 : 10 * (order - 1) + 1;
    const int a = curveThrough(kind, p), b = curveThrough(kind, mirrored);
    for (int drawing = 0; drawing < 3; ++drawing) {
      const Points& points = drawing == 1 ? mirrored : p;
      const auto s = drawnStream(drawing == 1 ? b : a);
      const int q = static_cast<int>(s.size()) - 1;
      ASSERT_GE(q, 5);
      std::vector<double> px, py;
      for (const auto& [x, y] : points) {
        px.push_back(x);
        py.push_back(y);
      }
      for (int j = 1; j < q; ++j) {
        double x = 0, y = 0;
        if (order == 0)
          std::tie(x, y) = bernsteinPoint(points, static_cast<double>(j) / q);
        else
          ASSERT_TRUE(
              B_Spline_Point(x, y, j * double(n - order + 2) / q, n, order, px.data(), py.data()));
        ASSERT_EQ(s[j].x, x) << "drawing " << drawing << ", " << j << " of " << q;
        ASSERT_EQ(s[j].y, y) << "drawing " << drawing << ", " << j << " of " << q;
      }
    }
  }
}

TEST_F(CurveSplines, TheStepsOfABSplineFollowItsEndToEndLength) {
  struct Case {
    const char* what;
    Points p;
    int draws;
  } cases[] = {
      // Ends 100 apart at the coarse step 2: at most 10 a point.
      {"open", {{0, 0}, {30, 40}, {60, 40}, {100, 0}}, 40},
      // Ends 8 apart: 5 a point.
      {"short", {{0, 0}, {30, 40}, {60, 40}, {8, 0}}, 20},
      // First and last point the same: one step a point.
      {"closed", {{0, 0}, {30, 40}, {60, 40}, {0, 0}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> words;
    for (const auto& [x, y] : c.p) words.push_back(makePoint(x, y));
    EXPECT_EQ(draws(drawnStream(curveOfWords(31, words))), c.draws);
  }
}

TEST_F(CurveSplines, ABSplineTooLargeForTheBasisTableIsRefused) {
  struct Case {
    int points, order;
    bool drawn;
  } cases[] = {{259, 5, true}, {260, 5, false}, {252, 12, true}, {253, 12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    // Closed, so that each point takes one step.
    std::vector<int> words;
    for (int i = 0; i + 1 < c.points; ++i) words.push_back(makePoint(i, (i % 3) * 2));
    words.push_back(words.front());
    const int n = curveOfWords(10 * (c.order - 1) + 1, words);
    const int before = timesSaid(curve_splines::kTooManyPointsMessage);
    EXPECT_EQ(draws(drawnStream(n)) > 0, c.drawn);
    EXPECT_EQ(timesSaid(curve_splines::kTooManyPointsMessage) - before, c.drawn ? 0 : 1);
  }
}

TEST_F(CurveSplines, TheBasisTableKeepsTheCurvesRows) {
  const int middle = makePoint(40, 80);
  const int n = curveOfWords(21, {makePoint(0, 0), middle, makePoint(100, 0)});
  drawnStream(n);
  EXPECT_EQ(Curve_Point_Coords.row(2)[0], 40.0) << "the rows are not overwritten";
  EXPECT_EQ(Curve_Point_List.words[2], middle) << "nor are their point numbers";
}

TEST_F(CurveSplines, BinomialsAndKnots) {
  EXPECT_EQ(Bezier_Binomial(5, 0), 1.0);
  EXPECT_EQ(Bezier_Binomial(5, 2), 10.0);
  EXPECT_EQ(Bezier_Binomial(5, 5), 1.0);
  EXPECT_EQ(Bezier_Binomial(10, 3), 120.0);
  const double knots[] = {0, 0, 0, 1, 2, 3, 3, 3};  // 5 points, order 3
  for (int i = 0; i < 8; ++i) EXPECT_EQ(B_Spline_Knot(i, 4, 3), knots[i]) << i;
}

}  // namespace
