#pragma once
// Small 3D vector operations of the conversion geometry. The geometry
// kernel has the same operations, but the import's folder does not reach it.
#include <algorithm>
#include <cmath>

namespace yv::ocs {

inline void cross(const double (&a)[3], const double (&b)[3], double (&out)[3]) {
  const double x = a[1] * b[2] - a[2] * b[1];
  const double y = a[2] * b[0] - a[0] * b[2];
  const double z = a[0] * b[1] - a[1] * b[0];
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

inline double length(const double (&v)[3]) {
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// A zero vector stays zero.
inline void normalise(double (&v)[3]) {
  const double l = length(v);
  if (l > 0)
    for (double& c : v) c /= l;
}

// The angle between two vectors, 0 to pi (0 when either is zero).
inline double angleBetween(const double (&a)[3], const double (&b)[3]) {
  const double la = length(a), lb = length(b);
  if (la == 0 || lb == 0) return 0;
  const double cosine = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
  return std::acos(std::clamp(cosine, -1.0, 1.0));
}

// The vector turned counter-clockwise by angle about the axis (Rodrigues).
inline void turn(const double (&axis)[3], double angle, double (&v)[3]) {
  double k[3]{axis[0], axis[1], axis[2]};
  normalise(k);
  double kv[3];
  cross(k, v, kv);
  const double dot = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
  const double c = std::cos(angle), s = std::sin(angle);
  for (int i = 0; i < 3; ++i) v[i] = v[i] * c + kv[i] * s + k[i] * dot * (1 - c);
}

inline bool same(const double (&a)[3], const double (&b)[3], double within) {
  for (int i = 0; i < 3; ++i)
    if (std::fabs(a[i] - b[i]) > within) return false;
  return true;
}

}  // namespace yv::ocs
