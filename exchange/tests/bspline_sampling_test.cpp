// The uniform clamped B-spline sampling of closed splines: its knot
// vector, basis functions that sum to 1, and samples from the first
// control point to the last.
#include <gtest/gtest.h>

#include <vector>

#include "exchange/bspline_sampling.h"

namespace yv::test {
namespace {

TEST(BsplineSampling, KnotVectors) {
  struct Case {
    int n, k;
    std::vector<double> knots;
  };
  const Case cases[] = {
      {5, 4, {0, 0, 0, 0, 1, 2, 2, 2, 2}},
      {4, 4, {0, 0, 0, 0, 1, 1, 1, 1}},
      {6, 3, {0, 0, 0, 1, 2, 3, 4, 4, 4}},
      {3, 1, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    std::vector<double> knots;
    rdwg_bspline_knots(c.n, c.k, knots);
    EXPECT_EQ(knots, c.knots) << c.n << " points, order " << c.k;
  }
}

TEST(BsplineSampling, BasisFunctionsSumToOne) {
  struct Case {
    int n, k;
  };
  for (const Case c : {Case{5, 4}, Case{10, 4}, Case{12, 10}, Case{3, 2}}) {
    std::vector<double> knots;
    rdwg_bspline_knots(c.n, c.k, knots);
    const double end = c.n - c.k + 1.0;
    for (double t = 0; t < end; t += end / 37) {
      double sum = 0;
      for (int i = 0; i < c.n; ++i) {
        const double b = rdwg_bspline_basis(i, c.k, t, knots);
        EXPECT_GE(b, -1e-12);
        sum += b;
      }
      EXPECT_NEAR(sum, 1.0, 1e-12) << c.n << " points, order " << c.k << ", t " << t;
    }
  }
}

TEST(BsplineSampling, SamplesRunFromTheFirstToTheLastControlPoint) {
  const std::vector<double> square{0, 0, 0, 4, 0, 0, 4, 4, 0, 0, 4, 0, 0, 0, 1};
  struct Case {
    int k, m;
  };
  // Order 4, order 2 (the control polygon itself) and an order above the
  // 5 points, lowered to 5.
  for (const Case c : {Case{4, 30}, Case{2, 9}, Case{12, 11}}) {
    std::vector<double> samples;
    rdwg_bspline_points(square, 5, c.k, c.m, samples);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(3 * c.m)) << "order " << c.k;
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(samples[a], square[a], 1e-12) << "order " << c.k;
      EXPECT_DOUBLE_EQ(samples[samples.size() - 3 + a], square[12 + a]) << "order " << c.k;
    }
    for (double v : samples) {
      EXPECT_GE(v, -1e-12) << "order " << c.k;
      EXPECT_LE(v, 4 + 1e-12) << "order " << c.k;
    }
  }
  // Order 2 at t = 1: the second control point.
  std::vector<double> samples;
  rdwg_bspline_points(square, 5, 2, 9, samples);
  EXPECT_NEAR(samples[6], 4, 1e-12);
  EXPECT_NEAR(samples[7], 0, 1e-12);
}

}  // namespace
}  // namespace yv::test
