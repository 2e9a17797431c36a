#pragma once
// The clamped cubic B-spline of control points (three reals each) on a knot
// vector, evaluated by de Boor's algorithm: the tests' own reference, apart
// from the import's code.
#include <array>
#include <cmath>
#include <vector>

namespace yv::test {

inline std::array<double, 3> cubicAt(const std::vector<double>& control,
                                     const std::vector<double>& knots, double t) {
  const int p = 3;
  const int count = static_cast<int>(control.size() / 3);
  int s = p;
  while (s < count - 1 && t >= knots[s + 1]) ++s;
  std::array<std::array<double, 3>, 4> d;
  for (int j = 0; j <= p; ++j)
    for (int c = 0; c < 3; ++c) d[j][c] = control[3 * (j + s - p) + c];
  for (int r = 1; r <= p; ++r)
    for (int j = p; j >= r; --j) {
      const double left = knots[j + s - p], right = knots[j + 1 + s - r];
      const double a = right == left ? 0 : (t - left) / (right - left);
      for (int c = 0; c < 3; ++c) d[j][c] = (1 - a) * d[j - 1][c] + a * d[j][c];
    }
  return d[p];
}

// The chord-length knots of fit points: four zeros, the running chord
// lengths of the inner points, four times the total.
inline std::vector<double> chordKnots(const std::vector<double>& fit) {
  const int n = static_cast<int>(fit.size() / 3);
  std::vector<double> knots(4, 0.0);
  double total = 0;
  for (int j = 1; j < n; ++j) {
    total += std::hypot(fit[3 * j] - fit[3 * j - 3], fit[3 * j + 1] - fit[3 * j - 2],
                        fit[3 * j + 2] - fit[3 * j - 1]);
    if (j < n - 1) knots.push_back(total);
  }
  for (int i = 0; i < 4; ++i) knots.push_back(total);
  return knots;
}

}  // namespace yv::test
