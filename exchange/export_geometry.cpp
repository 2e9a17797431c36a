// The export's OCS and plane geometry. The drawing's orientation angles
// turn an entity by M = Rz(a)·Rx(b)·Ry(c), as the import reads them back
// (exchange/ocs_geometry.h).
#include "exchange/export_geometry.h"

#include <cmath>
#include <numbers>

#include "exchange/ocs_geometry.h"
#include "exchange/ocs_vectors.h"

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kSkip = 1e-10;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSnap = 1e-20;
constexpr double kVectorZero = 1e-8;

// v turned by Rz(a)·Rx(b)·Ry(c) (radians).
void turnByAngles(double a, double b, double c, double (&v)[3]) {
  // The rightmost factor of the product acts first, so the turns run Y, X, Z; another order gives
  // a different orientation.
  const double kY[3]{0, 1, 0}, kX[3]{1, 0, 0}, kZ[3]{0, 0, 1};
  if (c != 0) yv::ocs::turn(kY, c, v);
  if (b != 0) yv::ocs::turn(kX, b, v);
  if (a != 0) yv::ocs::turn(kZ, a, v);
}

// An exact 0 makes turnByAngles leave that turn out, so a flat entity keeps exactly (0, 0, 1) as
// its normal.
double skipSmall(double degrees) {
  const double r = degrees * kRadians;
  return std::fabs(r) < kSkip ? 0.0 : r;
}

}  // namespace

void dwg_ocs_from_angles(double a, double b, double c, double (&extrusion)[3], double& rotation,
                         double (&pair1)[2], double (&pair2)[2]) {
  const double ra = skipSmall(a), rb = skipSmall(b), rc = skipSmall(c);
  double n[3]{0, 0, 1}, x[3]{1, 0, 0};
  turnByAngles(ra, rb, rc, n);
  turnByAngles(ra, rb, rc, x);
  // The normal is settled before the arbitrary X is taken from it, so the extrusion and the
  // rotation rest on the same vector.
  yv::ocs::normalise(n);
  dwg_snap_vector(n[0], n[1], n[2]);
  for (int i = 0; i < 3; ++i) extrusion[i] = n[i];
  double ax[3];
  dwg_arbitrary_x(n, ax);
  // With a = 30 and b = c = 0 the normal stays on Z, ax is (1, 0, 0) and the rotation is pi/6.
  rotation = dwg_ccw_angle(n, ax, x);
  // Rounding can leave a zero rotation just short of a full turn.
  if (std::fabs(rotation - kTwoPi) < kSkip) rotation = 0;
  double alpha = 0, beta = 0;
  dwg_ocs_angles(n, ax, alpha, beta);
  // World into the system: about Z by -alpha, then about X by -beta.
  pair1[0] = std::cos(alpha);
  pair1[1] = -std::sin(alpha);
  pair2[0] = std::cos(beta);
  pair2[1] = -std::sin(beta);
}

// Each pair turns by its own angle, so the minus sign is already in the sine: pair1 (0, -1) takes
// (0, 1, 0) to (1, 0, 0).
void dwg_rotate_dir_z(double (&point)[3], const double (&pair1)[2], const double (&pair2)[2]) {
  const double x = point[0] * pair1[0] - point[1] * pair1[1];
  const double y = point[0] * pair1[1] + point[1] * pair1[0];
  const double z = point[2];
  point[0] = x;
  point[1] = y * pair2[0] - z * pair2[1];
  point[2] = y * pair2[1] + z * pair2[0];
  for (double& v : point)
    if (std::fabs(v) < kSnap) v = 0;
}

// The sign survives: 7 becomes about 0.717 and -7 about -0.717. Infinite or NaN angles stay as
// they are.
void dwg_angle_norm(double& angle) {
  if (!std::isfinite(angle)) return;
  angle = std::fmod(angle, kTwoPi);
}

double dwg_dist2d(const double* a, const double* b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

double dwg_dist3d(const double* a, const double* b) {
  const double d[3]{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  return yv::ocs::length(d);
}

void dwg_rotate2d(double (&point)[2], double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double x = point[0] * c - point[1] * s;
  // Needs the old point[0], which is why the new x waits in a local.
  point[1] = point[0] * s + point[1] * c;
  point[0] = x;
}

// The result runs from 0 up to 2 pi: (0, -1) gives 3 pi/2, and a zero vector gives 0.
void dwg_vector_angle(double dx, double dy, double& angle) {
  if (std::fabs(dx) < kVectorZero) dx = 0;
  if (std::fabs(dy) < kVectorZero) dy = 0;
  angle = (dx == 0 && dy == 0) ? 0.0 : std::atan2(dy, dx);
  if (angle < 0) angle += kTwoPi;
}
