/*
 * Turns an extrusion direction into axes, orientation angles and world points. The arbitrary X
 * axis is derived from the direction first, and the angles and the point transform rest on the
 * same rule for it, so that they agree. Directions are expected as unit vectors; angles are
 * radians except the in-plane rotation and the final a, b, c.
 */
#include "exchange/ocs_geometry.h"

#include <cmath>
#include <numbers>

#include "exchange/ocs_vectors.h"

namespace {

constexpr double kSnap = 1e-20;
constexpr double kEqual = 1e-10;
constexpr double kAxisLimit = 1.0 / 64.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegrees = 57.29577951308232;
constexpr double kRadians = 0.017453292519943295;
constexpr double kZ[3]{0, 0, 1};
constexpr double kX[3]{1, 0, 0};
constexpr double kY[3]{0, 1, 0};

void snap(double (&v)[3]) { dwg_snap_vector(v[0], v[1], v[2]); }

bool nearAxis(double a, double b) { return std::fabs(a) < kAxisLimit && std::fabs(b) < kAxisLimit; }

}  // namespace

void dwg_snap_vector(double& x, double& y, double& z) {
  for (double* c : {&x, &y, &z}) {
    if (std::fabs(*c) < kSnap) *c = 0;
    if (std::fabs(*c - 1.0) < kSnap) *c = 1;
  }
}

void dwg_rotate_about(const double (&axis)[3], double angle, double (&v)[3]) {
  yv::ocs::turn(axis, -angle, v);
  snap(v);
}

void dwg_arbitrary_x(const double (&n)[3], double (&ax)[3]) {
  // Near Z the product of Z and n would almost vanish, so world Y takes its place: n = (0, 0, 1)
  // gives (1, 0, 0).
  if (nearAxis(n[0], n[1]))
    yv::ocs::cross(kY, n, ax);
  else
    yv::ocs::cross(kZ, n, ax);
  yv::ocs::normalise(ax);
  snap(ax);
}

double dwg_ccw_angle(const double (&u)[3], const double (&v)[3], const double (&w)[3]) {
  double a[3]{v[0], v[1], v[2]};
  double b[3]{w[0], w[1], w[2]};
  yv::ocs::normalise(a);
  snap(a);
  yv::ocs::normalise(b);
  snap(b);
  double theta = yv::ocs::angleBetween(a, b);
  dwg_rotate_about(u, theta, b);  // turned by minus theta
  // theta is at most pi, so the turn back shows the side. About Z from X to -Y, theta is 90
  // degrees, w lands on -X instead of X, and the result is 270.
  if (!yv::ocs::same(a, b, kEqual)) theta = kTwoPi - theta;
  return theta;
}

void dwg_ocs_angles(const double (&n)[3], const double (&ax)[3], double& alpha, double& beta) {
  beta = yv::ocs::angleBetween(n, kZ);
  alpha = yv::ocs::angleBetween(ax, kX);
  double z[3]{0, 0, 1};
  dwg_rotate_about(kX, -beta, z);
  dwg_rotate_about(kZ, -alpha, z);
  // alpha has no sign yet; rebuilding n from both angles settles it. n = (-1, 0, 0) first gives 90
  // degrees, which rebuilds (1, 0, 0), so alpha becomes 270.
  if (!yv::ocs::same(z, n, kEqual)) alpha = kTwoPi - alpha;
}

void dwg_angles_from_ocs(const double (&n)[3], double rotation, double (&abc)[3], double& alpha,
                         double& beta, int& extrusion) {
  double ax[3];
  dwg_arbitrary_x(n, ax);
  dwg_ocs_angles(n, ax, alpha, beta);
  const double r = rotation * kRadians;
  if (std::fabs(alpha) < kEqual && std::fabs(beta) < kEqual && std::fabs(r) < kEqual) {
    abc[0] = abc[1] = abc[2] = 0;
    extrusion = 0;
    return;
  }
  // D: the plane's X axis turned by the rotation, in the world; E: its Y
  // axis. D is built from the same axes that dwg_ocs_to_wcs takes the
  // points through: Rz(alpha)·Rx(beta)·X is the arbitrary X only when that
  // axis comes from world Z, and near Z (the world-Y branch) it would be
  // off by up to 1/64 radian.
  double ay[3];
  yv::ocs::cross(n, ax, ay);
  yv::ocs::normalise(ay);
  double d[3];
  for (int i = 0; i < 3; ++i) d[i] = ax[i] * std::cos(r) + ay[i] * std::sin(r);
  snap(d);
  double nn[3]{n[0], n[1], n[2]};
  double e[3]{d[0], d[1], d[2]};
  dwg_rotate_about(nn, -std::numbers::pi / 2, e);

  // M is undone factor by factor, a first. A nearly vertical E has no usable projection, so D is
  // measured from X instead.
  double a = nearAxis(e[0], e[1]) ? dwg_ccw_angle(kZ, kX, {d[0], d[1], 0})
                                  : dwg_ccw_angle(kZ, kY, {e[0], e[1], 0});
  dwg_rotate_about(kZ, a, nn);
  dwg_rotate_about(kZ, a, d);
  dwg_rotate_about(kZ, a, e);

  double b = nearAxis(nn[1], nn[2]) ? dwg_ccw_angle(kX, kY, {0, e[1], e[2]})
                                    : dwg_ccw_angle(kX, kZ, {0, nn[1], nn[2]});
  dwg_rotate_about(kX, b, e);
  // The normal fixes b only up to a half turn, and E must end on +Y. For n = (0, 0, -1) unrotated,
  // b comes out as 180, E lands on -Y, b drops to 0 and c becomes 180.
  if (e[1] < 0) b -= std::numbers::pi;
  dwg_rotate_about(kX, b, nn);
  const double c = dwg_ccw_angle(kY, kZ, {nn[0], 0, nn[2]});

  abc[0] = a * kDegrees;
  abc[1] = b * kDegrees;
  abc[2] = c * kDegrees;
}

void dwg_ocs_to_wcs(const double (&n)[3], double (&p)[3]) {
  double ax[3];
  if (nearAxis(n[0], n[1]))
    yv::ocs::cross(kY, n, ax);
  else
    yv::ocs::cross(kZ, n, ax);
  yv::ocs::normalise(ax);
  double ay[3];
  yv::ocs::cross(n, ax, ay);
  yv::ocs::normalise(ay);
  // Copied first because the loop overwrites p. n = (1, 0, 0) takes (2, 3, 4) to (4, 2, 3).
  const double x = p[0], y = p[1], z = p[2];
  for (int i = 0; i < 3; ++i) p[i] = ax[i] * x + ay[i] * y + n[i] * z;
}
