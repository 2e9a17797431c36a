/*
 * Turns a path curve into animation points: pathPoints collects the curve's chord points and, for
 * a kind other than 0, hands them to evenlySpaced, which interpolates along the summed chord
 * lengths.
 */
#include "solids/animation_path.h"

#include <cmath>

#include "display/compound_sweep_path.h"

namespace yv::animation {

namespace {
double distance(const Point3& a, const Point3& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}
}  // namespace

std::vector<Point3> evenlySpaced(const std::vector<Point3>& drawn, int count) {
  if (drawn.empty() || count < 1) return {};
  if (count == 1 || drawn.size() == 1)
    return std::vector<Point3>(static_cast<std::size_t>(count), drawn.front());
  std::vector<double> along(drawn.size(), 0.0);
  for (std::size_t i = 1; i < drawn.size(); ++i)
    along[i] = along[i - 1] + distance(drawn[i - 1], drawn[i]);
  const double total = along.back();
  std::vector<Point3> out;
  std::size_t piece = 1;
  for (int k = 0; k < count; ++k) {
    // The end is copied rather than interpolated, so rounding cannot shift it.
    if (k == count - 1) {
      out.push_back(drawn.back());
      break;
    }
    // Drawn x values 0, 1 and 4 with count 3 give at = 2 for k = 1: second piece, t = 1/3, x = 2.
    // Since at never falls, piece only moves forward.
    const double at = total * k / (count - 1);
    while (piece + 1 < drawn.size() && along[piece] < at) ++piece;
    const double length = along[piece] - along[piece - 1];
    // Coincident drawn points make a piece of length 0, which must not be divided by.
    const double t = length > 0.0 ? (at - along[piece - 1]) / length : 0.0;
    Point3 p;
    for (int i = 0; i < 3; ++i)
      p[i] = drawn[piece - 1][i] + t * (drawn[piece][i] - drawn[piece - 1][i]);
    out.push_back(p);
  }
  return out;
}

std::vector<Point3> pathPoints(int curve, int kind, int count) {
  std::vector<Point3> drawn;
  for (const yv::sweep::Path_Row& r : yv::sweep::collectPath(curve))
    drawn.push_back({r.p.x, r.p.y, r.p.z});
  return kind == 0 ? drawn : evenlySpaced(drawn, count);
}

}  // namespace yv::animation
