// Arc angles and the spiral polylines of arcs whose ends lie at different
// radii.
#include <algorithm>
#include <cmath>

#include "exchange/export_walk_steps.h"
#include "geometry/local_axes.h"

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr int kFewestPieces = 20;
constexpr double kArcLengthPerPiece = 5.0;
}  // namespace

namespace yv {

void orderArcAngles(double& a1, double& a2) {
  a1 = std::fmod(a1, kTwoPi);
  a2 = std::fmod(a2, kTwoPi);
  // Angles 6 and 1 become -0.283 and 1, a sweep of 1.283. Equal angles stay equal and give a sweep
  // of 0.
  if (a2 < a1) {
    if (a1 > 0.0)
      a1 -= kTwoPi;
    else
      a2 += kTwoPi;
  }
}

int spiralPieces(double r1, double r2, double a1, double a2) {
  const double sweep = a2 - a1;
  // Radii of 100 over a sweep of pi give 62 pieces; radii 10 and 20 give 9, which the minimum
  // lifts to 20.
  const int n =
      std::abs(static_cast<int>(std::trunc((r1 + r2) * sweep / 2.0 / kArcLengthPerPiece)));
  return std::max(n, kFewestPieces);
}

void spiralVertex(double r1, double r2, double a1, double a2, int pieces, int i,
                  Export_Point& point) {
  // Index 0 gives the start and index pieces the end, so a full polyline has pieces + 1 vertices.
  const double angle = a1 + i * (a2 - a1) / pieces;
  const double radius = r1 + i * (r2 - r1) / pieces;
  double x = radius * std::cos(angle), y = radius * std::sin(angle), z = 0.0;
  Local_To_World(x, y, z);
  point[0] = x;
  point[1] = y;
  point[2] = z;
}

}  // namespace yv
