// The fold angle of an unfolding and the joined outline of the two planes.
#include <cmath>
#include <numbers>

#include "geometry/space_vectors.h"
#include "solids/plane_unfolding.h"

namespace yv::unfolding {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

bool foldAngle(const double* u, const double* intoA, const double* intoB, double& angle) {
  double between = 0;
  Angle_Between_Vectors_3D(intoA[0], intoA[1], intoA[2], intoB[0], intoB[1], intoB[2], between);
  // The turn's axis; planes already in one plane (or folded flat onto each
  // other) have none, and the turn is a half turn either way. Worked out
  // here rather than by the unit normal, which reports parallel vectors
  // to the user.
  double n[3];
  Cross_Product_3D(intoA[0], intoA[1], intoA[2], intoB[0], intoB[1], intoB[2], n[0], n[1], n[2]);
  const double size = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (double& c : n) c = size > 0 ? c / size : 0.0;
  const double differs = std::fabs(n[0] - u[0]) + std::fabs(n[1] - u[1]) + std::fabs(n[2] - u[2]);
  // The rotation about u that turns A's direction onto B's, less a half
  // turn so that A comes to lie beside B, not on it.
  if (differs > kAxisTolerance) between = -between;
  angle = between - kPi;
  if (angle <= -kPi) angle += 2 * kPi;
  if (angle > 2 * kPi) angle -= 2 * kPi;
  return std::isfinite(angle);
}

double otherWay(double angle) { return angle >= 0 ? angle - kPi : angle + kPi; }

double gapDistance(double gap, double angle) {
  return gap >= 0 ? gap : std::fabs(gap) * std::fabs(angle) / (kPi / 2);
}

std::vector<int> joinOutlines(const std::vector<int>& a, int k, int hingeA, int hingeB,
                              bool aCopied, bool bCopied, const std::vector<int>& b) {
  const int n = static_cast<int>(a.size());
  std::vector<int> joined;
  // A's entries from `from` on, stepping by `step`, wrapping past the
  // closing entry, `count` of them.
  auto appendA = [&](int from, int step, int count) {
    int i = from;
    for (int c = 0; c < count; ++c) {
      joined.push_back(a[static_cast<std::size_t>(i)]);
      i += step;
      if (i < 0) i = n - 2;
      if (i > n - 1) i = 1;
    }
  };
  const int m = static_cast<int>(b.size());
  bool inserted = false;
  for (int j = 0; j < m; ++j) {
    const int w = b[static_cast<std::size_t>(j)];
    const int second = m > 1 ? b[1] : 0;
    // B's first entry starts the shared edge only when its second entry
    // ends it; otherwise the edge is B's closing one, met later.
    if (!inserted && w == hingeA && !(j == 0 && second != hingeB)) {
      if (aCopied) joined.push_back(w);
      appendA(k, -1, aCopied ? n - 1 : n - 2);
      inserted = true;
      continue;
    }
    if (!inserted && w == hingeB && !(j == 0 && second != hingeA)) {
      if (bCopied) joined.push_back(w);
      appendA(k + 1, 1, bCopied ? n - 1 : n - 2);
      inserted = true;
      continue;
    }
    joined.push_back(w);
  }
  if (!joined.empty() && joined.back() != joined.front()) joined.push_back(joined.front());
  return joined;
}

}  // namespace yv::unfolding
