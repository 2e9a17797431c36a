#include "solids/direction_angles.h"

#include <algorithm>
#include <cmath>

#include "geometry/space_vectors.h"

namespace {

constexpr double kLevel = 0.00001;

double degrees(double radians) { return radians * 180.0 / 3.14159265358979323846; }

// The symbol angles (a1, a2, a3) of the rotation whose columns are the
// images u, v, w of the x, y and z axes. A symbol's placement turns about y
// by a3, then about x by a2, then about z by a1, so the rotation is
// Rz(a1) Rx(a2) Ry(a3): its row z is (-cos a2 sin a3, sin a2, cos a2 cos a3)
// and its column y is (-sin a1 cos a2, cos a1 cos a2, sin a2).
void symbolAngles(const double* u, const double* v, const double* w, double& a1, double& a2,
                  double& a3) {
  const double sz = std::clamp(v[2], -1.0, 1.0);
  a2 = degrees(std::asin(sz));
  if (std::fabs(sz) > 1.0 - 1e-12) {
    // The y axis along z: the turns about z and y act alike; take it all
    // about z.
    a3 = 0.0;
    a1 = degrees(std::atan2(u[1], u[0]));
    return;
  }
  a3 = degrees(std::atan2(-u[2], w[2]));
  a1 = degrees(std::atan2(-v[0], v[1]));
}

// Angles in (-180, 180], -0 written as plain 0: a direction along -x whose
// other parts are -0 turns by 180, not by -180.
double tidy(double a) {
  if (a <= -180.0 + 1e-9) a += 360.0;
  return std::fabs(a) < 1e-9 ? 0.0 : a;
}

}  // namespace

void Angles_From_Direction(double dx, double dy, double dz, double& ax, double& ay, double& az) {
  ax = ay = az = 0.0;
  double ux = dx, uy = dy, uz = dz;
  Normalise_Vector_3D(ux, uy, uz);
  if (Take_Vector_Error() != 0) return;
  // The second axis starts along y, its sign taken from the direction so
  // that a symbol travelling backwards is not turned upside down.
  const double sign = std::fabs(dx) > kLevel ? dx : dy;
  const double s = sign < 0.0 ? -1.0 : 1.0;
  double vx = 0.0, vy = s, vz = 0.0;
  double wx = 0.0, wy = 0.0, wz = 0.0;
  Cross_Product_3D(ux, uy, uz, vx, vy, vz, wx, wy, wz);
  Normalise_Vector_3D(wx, wy, wz);
  if (Take_Vector_Error() != 0) {
    // Travel along the y axis: the second axis lies along x instead.
    vx = -s;
    vy = 0.0;
    Unit_Normal_3D(ux, uy, uz, vx, vy, vz, wx, wy, wz);
    Take_Vector_Error();
  }
  Unit_Normal_3D(wx, wy, wz, ux, uy, uz, vx, vy, vz);
  Take_Vector_Error();
  const double u[3] = {ux, uy, uz}, v[3] = {vx, vy, vz}, w[3] = {wx, wy, wz};
  symbolAngles(u, v, w, ax, ay, az);
  ax = tidy(ax);
  ay = tidy(ay);
  az = tidy(az);
}
