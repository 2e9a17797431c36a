/*
 * Computes plane angles, rotations of direction vectors and intersections of lines in the plane.
 * The rotations rest on dwg_rotate_about, whose reversed sense of turning decides the signs used
 * here. Differences below kEqual count as zero.
 */
#include "exchange/conversion_geometry.h"

#include <cmath>
#include <numbers>

#include "exchange/ocs_geometry.h"
#include "exchange/ocs_vectors.h"

namespace {

constexpr double kEqual = 1e-10;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegrees = 57.29577951308232;

void snap(double (&v)[3]) { dwg_snap_vector(v[0], v[1], v[2]); }

// Slope and intercept of a line by two points; false when it is vertical.
bool slopeOf(const double (&p)[2], const double (&q)[2], double& m, double& t) {
  const double dx = q[0] - p[0];
  if (std::fabs(dx) < kEqual) return false;
  m = (q[1] - p[1]) / dx;
  t = p[1] - m * p[0];
  return true;
}

}  // namespace

// The result runs from -90 to 270, not -180 to 180: y = -1, x = -1 gives 45 + 180 = 225.
double dwg_angle_deg(double y, double x) {
  if (std::fabs(x) < kEqual) return y >= 0 ? 90.0 : -90.0;
  const double a = std::atan(y / x) * kDegrees;
  return x < 0 ? a + 180.0 : a;
}

void dwg_rotate_dir_xz(double (&direction)[3], double a, double b) {
  constexpr double kX[3]{1, 0, 0}, kZ[3]{0, 0, 1};
  // dwg_rotate_about turns by minus its angle.
  dwg_rotate_about(kX, -b, direction);
  dwg_rotate_about(kZ, -a, direction);
}

double dwg_ocs_rotation(const double (&ax)[3], const double (&x_axis)[3], const double (&n)[3]) {
  double theta = yv::ocs::angleBetween(ax, x_axis);
  // Without this return a zero angle would pass the test below and become a full turn.
  if (theta <= kEqual) return theta;
  double turned[3]{ax[0], ax[1], ax[2]};
  dwg_rotate_about(n, theta, turned);  // by minus theta
  yv::ocs::normalise(turned);
  snap(turned);
  double want[3]{x_axis[0], x_axis[1], x_axis[2]};
  yv::ocs::normalise(want);
  // Landing on x_axis after a clockwise turn means the counter-clockwise angle is the remainder:
  // from +x to -y about +z, a quarter turn becomes three quarters.
  if (yv::ocs::same(turned, want, kEqual)) theta = kTwoPi - theta;
  return theta;
}

int dwg_line_intersect2d(const double (&a1)[2], const double (&a2)[2], const double (&b1)[2],
                         const double (&b2)[2], double& x, double& y) {
  double mA = 0, tA = 0, mB = 0, tB = 0;
  const bool aSloped = slopeOf(a1, a2, mA, tA);
  const bool bSloped = slopeOf(b1, b2, mB, tB);
  if (!aSloped && !bSloped) return 0;
  if (!aSloped || !bSloped) {
    // x of the vertical line, y on the other.
    x = aSloped ? b1[0] : a1[0];
    y = aSloped ? tA + mA * x : tB + mB * x;
    return 1;
  }
  // Coincident lines end here too. x and y stay untouched when 0 is returned, so a caller can
  // preset a fallback.
  if (std::fabs(mA - mB) < kEqual) return 0;
  x = (tB - tA) / (mA - mB);
  y = tA + mA * x;
  return 1;
}
