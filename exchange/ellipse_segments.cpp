/*
 * Cuts an elliptic arc into a chain of points. The sweep comes from the parameter angles of the
 * two ends, which are given relative to the centre and before rotation; it sets the number of
 * pieces, and each point is then turned and shifted into place.
 */
#include "exchange/ellipse_segments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "exchange/export_geometry.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kEqual = 1e-10;
constexpr double kPieceAngle = std::numbers::pi / 30;  // 6 degrees
constexpr int kLeastPieces = 10;
constexpr int kMostPieces = kEllipseChainPoints - 1;

}  // namespace

double rdwg_ellipse_param(double a, const double (&point)[2]) {
  // A point a little off the ellipse must not leave acos's range.
  const double c = a != 0 ? std::clamp(point[0] / a, -1.0, 1.0) : 1.0;
  // With a = 2, the point (1, -1) gives acos(0.5) = pi/3, returned as -pi/3.
  const double t = std::acos(c);
  return point[1] < 0 ? -t : t;
}

double rdwg_ellipse_sweep(const double (&start)[2], const double (&end)[2], double a, double) {
  if (start[0] == end[0] && start[1] == end[1]) return kTwoPi;
  double s = rdwg_ellipse_param(a, start), e = rdwg_ellipse_param(a, end);
  dwg_angle_norm(s);
  dwg_angle_norm(e);
  double sweep = e - s;
  dwg_angle_norm(sweep);
  if (sweep < 0) sweep += kTwoPi;
  return sweep;
}

int rdwg_segment_ellipse_arc(const double (&centre)[2], const double (&start)[2],
                             const double (&end)[2], double a, double b, double rotation,
                             double (&points)[kEllipseChainPoints][2], int& count) {
  double sweep = rdwg_ellipse_sweep(start, end, a, b);
  if (!(sweep >= kEqual)) sweep = kTwoPi;  // also a sweep that is not a number
  const int full = std::fabs(sweep - kTwoPi) <= kEqual ? 1 : 0;
  // 2 pi / 6 degrees is 60 pieces; the clamp keeps rounding within the chain.
  const int n = std::clamp(static_cast<int>(sweep / kPieceAngle), kLeastPieces, kMostPieces);
  const double first = rdwg_ellipse_param(a, start);
  for (int k = 0; k <= n; ++k) {
    double p[2];
    if (k == 0) {
      p[0] = start[0], p[1] = start[1];
    } else if (k == n) {
      // The given end is used as it stands, so rounding in the angles cannot shift it.
      p[0] = end[0], p[1] = end[1];
    } else {
      const double theta = first + k * sweep / n;
      p[0] = a * std::cos(theta), p[1] = b * std::sin(theta);
    }
    // Turning comes before the shift because the rotation is about the ellipse's centre, still the
    // origin here.
    dwg_rotate2d(p, rotation);
    points[k][0] = p[0] + centre[0];
    points[k][1] = p[1] + centre[1];
  }
  // A sweep of 2.0 gives 19.1, cut to 19 pieces and 20 points; 1.0 gives 9, raised to 10 pieces
  // and 11 points.
  count = n + 1;
  return full;
}

void rdwg_circle_point(double cx, double cy, double radius, double angle, double (&point)[2]) {
  point[0] = cx + radius * std::cos(angle);
  point[1] = cy + radius * std::sin(angle);
}
