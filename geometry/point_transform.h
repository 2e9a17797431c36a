#pragma once
// The 4x4 transform of one point, inline for the loops that map a point per
// chord end (Transform_Point_4x4 is this same arithmetic).
namespace yv {

// matrix row after row acting on the column point (x, y, z, 1).
inline void transformPoint4x4(const double* m, double& x, double& y, double& z) {
  const double px = x, py = y, pz = z;
  x = m[0] * px + m[1] * py + m[2] * pz + m[3];
  y = m[4] * px + m[5] * py + m[6] * pz + m[7];
  z = m[8] * px + m[9] * py + m[10] * pz + m[11];
}

}  // namespace yv
