/*
 * Turns control points into points along a clamped B-spline. rdwg_bspline_sample checks the counts
 * and takes the order from the spline degree word; rdwg_bspline_points then builds the knots once
 * and evaluates the curve sample by sample. The parameter runs from 0 to n - k + 1, and its end is
 * handled apart because the knot spans are half-open.
 */
#include "exchange/bspline_sampling.h"

#include <algorithm>
#include <new>

#include "exchange/polyline_state.h"

namespace {

// The span s with knots[s] <= t < knots[s + 1], k - 1 <= s <= n - 1.
int spanOf(const std::vector<double>& knots, int n, int k, double t) {
  int low = k - 1, high = n;
  // No half-open span holds the end value, so it is given to the last one.
  if (t >= knots[static_cast<std::size_t>(n)]) return n - 1;
  // Keeps knots[low] <= t < knots[high] while halving.
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    (t < knots[static_cast<std::size_t>(mid)] ? high : low) = mid;
  }
  return low;
}

}  // namespace

void rdwg_bspline_knots(int n, int k, std::vector<double>& knots) {
  const int last = n - 1;
  knots.assign(static_cast<std::size_t>(std::max(n + k, 0)), 0.0);
  // For n = 5 and k = 3 the knots are 0 0 0 1 2 3 3 3.
  for (int i = 0; i < n + k; ++i)
    knots[static_cast<std::size_t>(i)] = i < k ? 0.0 : i <= last ? i - k + 1.0 : last - k + 2.0;
}

double rdwg_bspline_basis(int i, int k, double t, const std::vector<double>& knots) {
  const auto knot = [&](int j) { return knots[static_cast<std::size_t>(j)]; };
  if (k <= 1) return knot(i) <= t && t < knot(i + 1) ? 1.0 : 0.0;
  double value = 0;
  const double d1 = knot(i + k - 1) - knot(i);
  if (d1 != 0) value += (t - knot(i)) / d1 * rdwg_bspline_basis(i, k - 1, t, knots);
  const double d2 = knot(i + k) - knot(i + 1);
  if (d2 != 0) value += (knot(i + k) - t) / d2 * rdwg_bspline_basis(i + 1, k - 1, t, knots);
  return value;
}

void rdwg_bspline_point(const std::vector<double>& points, int n, int k, double t,
                        const std::vector<double>& knots, double (&out)[3]) {
  out[0] = out[1] = out[2] = 0;
  // Only the k functions of t's span are not 0.
  const int s = spanOf(knots, n, k, t);
  for (int i = std::max(0, s - k + 1); i <= s; ++i) {
    const double b = rdwg_bspline_basis(i, k, t, knots);
    for (int c = 0; c < 3; ++c) out[c] += b * points[static_cast<std::size_t>(3 * i + c)];
  }
}

void rdwg_bspline_points(const std::vector<double>& points, int n, int k, int m,
                         std::vector<double>& samples) {
  k = std::clamp(k, 1, n);
  std::vector<double> knots;
  rdwg_bspline_knots(n, k, knots);
  samples.assign(static_cast<std::size_t>(3 * m), 0.0);
  const double end = n - k + 1.0;
  // t stays below the end here; with m = 1 the loop does not run, so nothing is divided by m - 1 =
  // 0.
  for (int j = 0; j + 1 < m; ++j) {
    double p[3];
    rdwg_bspline_point(points, n, k, j * end / (m - 1), knots, p);
    std::copy(p, p + 3, samples.begin() + 3 * j);
  }
  // At the end value every order-1 basis function is 0 and the sum would give the origin, hence
  // the copy.
  std::copy(points.begin() + 3 * (n - 1), points.begin() + 3 * n, samples.end() - 3);
}

int rdwg_bspline_sample(const std::vector<double>& points, int n, std::vector<double>& samples,
                        int m) {
  if (n < 1 || m < 1 || points.size() < static_cast<std::size_t>(3 * n)) return 0;
  try {
    rdwg_bspline_points(points, n, Rdwg_Spline.degree + 1, m, samples);
    return m;
  } catch (const std::bad_alloc&) {
    samples.clear();
    return 0;
  }
}
