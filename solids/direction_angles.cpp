#include "solids/direction_angles.h"

#include <cmath>

#include "geometry/matrices.h"
#include "geometry/space_vectors.h"

namespace {

// The matrix's row r (0-based) as the angle routine reads it: row r holds
// the image of axis r, stored a column apart.
void setRow(double* m, int r, double x, double y, double z) {
  m[r] = x;
  m[r + 4] = y;
  m[r + 8] = z;
}

constexpr double kLevel = 0.00001;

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
  double m[16] = {};
  setRow(m, 0, ux, uy, uz);
  setRow(m, 1, vx, vy, vz);
  setRow(m, 2, wx, wy, wz);
  m[15] = 1.0;
  int error = 0;
  View_Matrix_To_Angles(m, ax, ay, az, error);
  if (error != 0) ax = ay = az = 0.0;
}
