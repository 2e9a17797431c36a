#include "exchange/spline_fit.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr int kDegree = 3;

double chord(const std::vector<double>& p, int a, int b) {
  const double dx = p[3 * b] - p[3 * a], dy = p[3 * b + 1] - p[3 * a + 1],
               dz = p[3 * b + 2] - p[3 * a + 2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The span s with knots[s] <= t < knots[s + 1] among the spans of the
// control points (degree .. last), by bisection.
int spanOf(const std::vector<double>& knots, int last, double t) {
  if (t >= knots[last + 1]) return last;
  int low = kDegree, high = last + 1;
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    (t < knots[mid] ? high : low) = mid;
  }
  return low;
}

// The degree + 1 basis functions of span s at t (Cox-de Boor, the
// triangular form): N[s - degree + j] = basis[j].
void basisOf(const std::vector<double>& knots, int s, double t, double (&basis)[kDegree + 1]) {
  double left[kDegree + 1], right[kDegree + 1];
  basis[0] = 1;
  for (int j = 1; j <= kDegree; ++j) {
    left[j] = t - knots[s + 1 - j];
    right[j] = knots[s + j] - t;
    double saved = 0;
    for (int r = 0; r < j; ++r) {
      const double denominator = right[r + 1] + left[j - r];
      const double term = denominator == 0 ? 0 : basis[r] / denominator;
      basis[r] = saved + right[r + 1] * term;
      saved = left[j - r] * term;
    }
    basis[j] = saved;
  }
}

// A unit tangent: the given one, or along the chord when it has no length.
void unitTangent(const double (&given)[3], const std::vector<double>& p, int a, int b,
                 double (&out)[3]) {
  double length = std::sqrt(given[0] * given[0] + given[1] * given[1] + given[2] * given[2]);
  for (int i = 0; i < 3; ++i) out[i] = given[i];
  if (length == 0) {
    for (int i = 0; i < 3; ++i) out[i] = p[3 * b + i] - p[3 * a + i];
    length = chord(p, a, b);
  }
  if (length == 0) return;
  for (double& c : out) c /= length;
}

// The band matrix of the inner control points: row r holds the columns
// r - degree .. r + degree; elimination without pivoting keeps the band.
struct Band {
  int rows = 0;
  std::vector<double> cells;  // rows x (2 degree + 1)
  double& at(int r, int c) {
    return cells[static_cast<std::size_t>(r) * (2 * kDegree + 1) +
                 static_cast<std::size_t>(c - r + kDegree)];
  }
  bool inBand(int r, int c) const { return c >= r - kDegree && c <= r + kDegree; }
};

}  // namespace

namespace yv {
std::vector<double> splineFitKnots(const std::vector<double>& fit, int n) {
  std::vector<double> knots(static_cast<std::size_t>(n + kDegree + 3), 0.0);
  double total = 0;
  for (int j = 1; j < n; ++j) {
    total += chord(fit, j - 1, j);
    if (j < n - 1) knots[static_cast<std::size_t>(kDegree + j)] = total;
  }
  for (int i = 0; i <= kDegree; ++i) knots[knots.size() - 1 - static_cast<std::size_t>(i)] = total;
  return knots;
}
}  // namespace yv

int dwg_spline_fit(int, const std::vector<double>& fit, int n, const double (&start_tangent)[3],
                   const double (&end_tangent)[3], std::vector<double>& control) {
  if (n < 2 || fit.size() < static_cast<std::size_t>(3 * n)) return 0;
  try {
    const int count = n + 2, last = count - 1;
    control.assign(static_cast<std::size_t>(3 * count), 0.0);
    const std::vector<double> knots = yv::splineFitKnots(fit, n);
    double t0[3], t1[3];
    unitTangent(start_tangent, fit, 0, 1, t0);
    unitTangent(end_tangent, fit, n - 2, n - 1, t1);
    const double first = chord(fit, 0, 1) / 3, final = chord(fit, n - 2, n - 1) / 3;
    for (int i = 0; i < 3; ++i) {
      control[i] = fit[i];
      control[3 + i] = fit[i] + t0[i] * first;
      control[3 * (count - 2) + i] = fit[3 * (n - 1) + i] - t1[i] * final;
      control[3 * last + i] = fit[3 * (n - 1) + i];
    }
    const int unknowns = n - 2;  // control points 2 .. n - 1
    if (unknowns <= 0) return count;
    Band band;
    band.rows = unknowns;
    band.cells.assign(static_cast<std::size_t>(unknowns) * (2 * kDegree + 1), 0.0);
    std::vector<double> rhs(static_cast<std::size_t>(3 * unknowns), 0.0);
    for (int r = 0; r < unknowns; ++r) {
      // Fit point r + 1 lies on the curve at its knot.
      const double t = knots[static_cast<std::size_t>(kDegree + 1 + r)];
      const int s = spanOf(knots, last, t);
      double basis[kDegree + 1];
      basisOf(knots, s, t, basis);
      for (int i = 0; i < 3; ++i) rhs[3 * r + i] = fit[3 * (r + 1) + i];
      for (int j = 0; j <= kDegree; ++j) {
        const int point = s - kDegree + j;
        if (point >= 2 && point <= n - 1 && band.inBand(r, point - 2)) {
          band.at(r, point - 2) += basis[j];
          continue;
        }
        // A known control point (or, for degenerate knots, one outside the
        // band) moves to the right side.
        for (int i = 0; i < 3; ++i) rhs[3 * r + i] -= basis[j] * control[3 * point + i];
      }
    }
    // Elimination without pivoting; a zero pivot leaves its column.
    for (int c = 0; c < unknowns; ++c) {
      const double pivot = band.at(c, c);
      if (pivot == 0) continue;
      for (int r = c + 1; r < std::min(unknowns, c + kDegree + 1); ++r) {
        const double factor = band.at(r, c) / pivot;
        if (factor == 0) continue;
        for (int k = c; k < std::min(unknowns, c + kDegree + 1); ++k)
          if (band.inBand(r, k)) band.at(r, k) -= factor * band.at(c, k);
        for (int i = 0; i < 3; ++i) rhs[3 * r + i] -= factor * rhs[3 * c + i];
      }
    }
    for (int r = unknowns - 1; r >= 0; --r) {
      double sum[3]{rhs[3 * r], rhs[3 * r + 1], rhs[3 * r + 2]};
      for (int k = r + 1; k < std::min(unknowns, r + kDegree + 1); ++k)
        for (int i = 0; i < 3; ++i) sum[i] -= band.at(r, k) * control[3 * (k + 2) + i];
      const double pivot = band.at(r, r);
      for (int i = 0; i < 3; ++i)
        control[3 * (r + 2) + i] = pivot == 0 ? fit[3 * (r + 1) + i] : sum[i] / pivot;
    }
    return count;
  } catch (const std::bad_alloc&) {
    control.clear();
    return 0;
  }
}
