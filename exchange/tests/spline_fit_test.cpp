// The cubic fit through fit points: the clamped B-spline of the control
// points it gives passes through every fit point at its chord-length knot,
// starts and ends on the first and last point along the tangents.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exchange/spline_fit.h"
#include "exchange/tests/cubic_evaluation.h"

namespace yv::test {
namespace {

constexpr double kTolerance = 1e-9;

struct Fit_Case {
  std::string label;
  std::vector<double> fit;  // three reals a point
  double startTangent[3];
  double endTangent[3];
};

std::vector<double> sineWave(int n) {
  std::vector<double> p;
  for (int i = 0; i < n; ++i) p.insert(p.end(), {i * 1.5, 3 * std::sin(i * 0.8), 0.0});
  return p;
}

std::vector<Fit_Case> fitCases() {
  return {
      {"two points", {0, 0, 0, 10, 0, 0}, {1, 0, 0}, {1, 0, 0}},
      {"three points", {0, 0, 0, 5, 5, 0, 10, 0, 0}, {0, 1, 0}, {0, -1, 0}},
      {"five points, no tangents", {0, 0, 0, 2, 3, 0, 5, 4, 0, 8, 2, 0, 10, 0, 0}, {}, {}},
      {"uneven chords", {0, 0, 0, 0.1, 0.2, 0, 7, 1, 0, 7.5, 9, 0, 20, 9, 0, 20.1, 9, 0}, {}, {}},
      {"space curve", {0, 0, 0, 1, 2, 3, 4, 1, 5, 6, -2, 2, 9, 0, -1}, {0, 0, 2}, {1, 1, 0}},
      {"sixty points", sineWave(60), {1, 0, 0}, {1, 0, 0}},
  };
}

TEST(SplineFit, CurvePassesThroughEveryFitPoint) {
  for (const Fit_Case& c : fitCases()) {
    const int n = static_cast<int>(c.fit.size() / 3);
    std::vector<double> control;
    ASSERT_EQ(dwg_spline_fit(3, c.fit, n, c.startTangent, c.endTangent, control), n + 2) << c.label;
    ASSERT_EQ(control.size(), static_cast<std::size_t>(3 * (n + 2))) << c.label;
    const std::vector<double> knots = chordKnots(c.fit);
    const std::vector<double> given = yv::splineFitKnots(c.fit, n);
    ASSERT_EQ(given.size(), knots.size()) << c.label;
    for (std::size_t i = 0; i < knots.size(); ++i)
      EXPECT_NEAR(given[i], knots[i], kTolerance) << c.label << ", knot " << i;
    // Fit point j lies on the curve at knot j + 3 (the first at 0).
    for (int j = 0; j < n; ++j) {
      const double t = j == 0 ? 0.0 : knots[static_cast<std::size_t>(j + 3)];
      const auto p = cubicAt(control, knots, t);
      for (int a = 0; a < 3; ++a)
        EXPECT_NEAR(p[a], c.fit[3 * j + a], kTolerance) << c.label << ", fit point " << j;
    }
  }
}

TEST(SplineFit, EndControlPointsFollowTheTangents) {
  struct Case {
    const char* label;
    double start[3], end[3];
    double second[3], beforeLast[3];
  };
  // Fit points (0,0) (3,4) (6,0): both chords 5 long, a third of it along
  // the unit tangent; a missing or zero tangent runs along the chord.
  const Case cases[] = {
      {"unit tangents", {1, 0, 0}, {0, -1, 0}, {5.0 / 3, 0, 0}, {6, 5.0 / 3, 0}},
      {"tangents not of unit length", {0, 10, 0}, {-4, 0, 0}, {0, 5.0 / 3, 0}, {6 + 5.0 / 3, 0, 0}},
      {"no tangents", {0, 0, 0}, {0, 0, 0}, {1, 4.0 / 3, 0}, {5, 4.0 / 3, 0}},
  };
  const std::vector<double> fit{0, 0, 0, 3, 4, 0, 6, 0, 0};
  for (const Case& c : cases) {
    std::vector<double> control;
    ASSERT_EQ(dwg_spline_fit(3, fit, 3, c.start, c.end, control), 5) << c.label;
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(control[a], fit[a], kTolerance) << c.label;
      EXPECT_NEAR(control[3 + a], c.second[a], kTolerance) << c.label;
      EXPECT_NEAR(control[9 + a], c.beforeLast[a], kTolerance) << c.label;
      EXPECT_NEAR(control[12 + a], fit[6 + a], kTolerance) << c.label;
    }
  }
}

TEST(SplineFit, TooFewPointsOrRepeatedOnesGiveNoNonsense) {
  const double none[3]{};
  std::vector<double> control{1, 2, 3};
  EXPECT_EQ(dwg_spline_fit(3, {1, 2, 3}, 1, none, none, control), 0);
  EXPECT_EQ(dwg_spline_fit(3, {}, 0, none, none, control), 0);
  // A list shorter than its count is refused.
  EXPECT_EQ(dwg_spline_fit(3, {0, 0, 0, 1, 1, 1}, 3, none, none, control), 0);
  // All points in one place: finite control points, all at that place.
  const std::vector<double> same{2, 2, 0, 2, 2, 0, 2, 2, 0, 2, 2, 0};
  ASSERT_EQ(dwg_spline_fit(3, same, 4, none, none, control), 6);
  for (std::size_t i = 0; i < control.size(); ++i) {
    ASSERT_TRUE(std::isfinite(control[i])) << i;
    EXPECT_NEAR(control[i], same[i % 3], kTolerance) << i;
  }
}

}  // namespace
}  // namespace yv::test
