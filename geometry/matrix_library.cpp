// Row-vector 3x3 and 4x4 matrices of the plain-call modules, and the
// angles read back from a 4x4 matrix.
#include <cmath>

#include "geometry/vector_library.h"

namespace {
template <int N>
double* multiply(const double* a, const double* b, double* r) {
  double product[N * N];
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < N; ++j) {
      double sum = 0.0;
      for (int k = 0; k < N; ++k) sum += a[i * N + k] * b[k * N + j];
      product[i * N + j] = sum;
    }
  }
  for (int i = 0; i < N * N; ++i) r[i] = product[i];
  return r;
}

template <int N>
double* identity(double* m) {
  for (int i = 0; i < N * N; ++i) m[i] = (i % (N + 1) == 0) ? 1.0 : 0.0;
  return m;
}

// Turns the (i, j) pair of every row of an N-column matrix by the angle:
// (i, j) <- (i cos - j sin, i sin + j cos).
template <int N>
void turnRows(double* m, double angle, int i, int j) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (int row = 0; row < N; ++row) {
    double* r = m + row * N;
    const double u = r[i];
    const double v = r[j];
    r[i] = u * c - v * s;
    r[j] = u * s + v * c;
  }
}

// acos of a dot product of unit vectors; 0 at 1 and above, pi at -1 and below.
double arcCos(double d) { return d >= 1.0 ? 0.0 : (d <= -1.0 ? std::acos(-1.0) : std::acos(d)); }

constexpr int kX = 0, kY = 1, kZ = 2;
}  // namespace

double* Mat3_Multiply(const double* a, const double* b, double* r) { return multiply<3>(a, b, r); }
double* Mat4_Multiply(const double* a, const double* b, double* r) { return multiply<4>(a, b, r); }
double* Mat3_Identity(double* m) { return identity<3>(m); }
double* Mat4_Identity(double* m) { return identity<4>(m); }

double* Mat3_Transform_Point(double* p, const double* m) {
  const double x = p[0] * m[0] + p[1] * m[3] + p[2] * m[6];
  const double y = p[0] * m[1] + p[1] * m[4] + p[2] * m[7];
  const double z = p[0] * m[2] + p[1] * m[5] + p[2] * m[8];
  p[0] = x;
  p[1] = y;
  p[2] = z;
  return p;
}

double* Mat4_Transform_Point(double* p, const double* m) {
  double x = p[0] * m[0] + p[1] * m[4] + p[2] * m[8] + m[12];
  double y = p[0] * m[1] + p[1] * m[5] + p[2] * m[9] + m[13];
  double z = p[0] * m[2] + p[1] * m[6] + p[2] * m[10] + m[14];
  const double w = p[0] * m[3] + p[1] * m[7] + p[2] * m[11] + m[15];
  if (w != 0.0) {
    x /= w;
    y /= w;
    z /= w;
  }
  p[0] = x;
  p[1] = y;
  p[2] = z;
  return p;
}

// About x: (y, z) turn; about y: (z, x) turn, i.e. x' = x cos + z sin and
// z' = z cos - x sin; about z: (x, y) turn.
void Mat3_Rotate_X(double* m, double angle) { turnRows<3>(m, angle, kY, kZ); }
void Mat3_Rotate_Y(double* m, double angle) { turnRows<3>(m, angle, kZ, kX); }
void Mat3_Rotate_Z(double* m, double angle) { turnRows<3>(m, angle, kX, kY); }

double* Mat4_Rotate_X(double* m, double angle) {
  turnRows<4>(m, angle, kY, kZ);
  return m;
}
double* Mat4_Rotate_Y(double* m, double angle) {
  turnRows<4>(m, angle, kZ, kX);
  return m;
}
double* Mat4_Rotate_Z(double* m, double angle) {
  turnRows<4>(m, angle, kX, kY);
  return m;
}

double* Mat4_Scale(double* m, double sx, double sy, double sz) {
  for (int row = 0; row < 4; ++row) {
    m[row * 4 + 0] *= sx;
    m[row * 4 + 1] *= sy;
    m[row * 4 + 2] *= sz;
  }
  return m;
}

double* Mat4_Translate(double* m, double tx, double ty, double tz) {
  for (int row = 0; row < 4; ++row) {
    const double w = m[row * 4 + 3];
    m[row * 4 + 0] += tx * w;
    m[row * 4 + 1] += ty * w;
    m[row * 4 + 2] += tz * w;
  }
  return m;
}

double* Mat4_Perspective(double* m, double d) {
  if (d == 0.0) return m;  // an eye in the picture plane projects nothing
  for (int row = 0; row < 4; ++row) {
    m[row * 4 + 3] += m[row * 4 + 2] / d;
    m[row * 4 + 2] = 0.0;
  }
  return m;
}

void Mat4_To_Angles(const double* m, double& first, double& second, double& third) {
  const double xAxis[3] = {1.0, 0.0, 0.0};
  double o[3] = {0.0, 0.0, 0.0};
  double y[3] = {0.0, 1.0, 0.0};
  double z[3] = {0.0, 0.0, 1.0};
  Mat4_Transform_Point(o, m);
  Mat4_Transform_Point(y, m);
  Mat4_Transform_Point(z, m);
  Vec3_Sub(y, o, y);
  Vec3_Sub(z, o, z);
  // A matrix that flattens an axis has no angles.
  if (Vec3_Normalise(y) == 0.0 || Vec3_Normalise(z) == 0.0) return;
  double n[3];
  Vec3_Cross(z, xAxis, n);
  if (Vec3_Normalise(n) == 0.0) {
    n[0] = y[0];
    n[1] = y[1];
    n[2] = y[2];
  }
  double q[3];
  Vec3_Cross(xAxis, n, q);
  if (Vec3_Normalise(q) == 0.0) return;
  double alpha = arcCos(Vec3_Dot(n, y));
  double r[3];
  Vec3_Cross(n, z, r);
  if (Vec3_Normalise(r) == 0.0) return;
  if (Vec3_Dot(r, y) < 0.0) alpha = -alpha;
  double beta = arcCos(Vec3_Dot(z, q));
  if (z[0] > 0.0) beta = -beta;
  double gamma = arcCos(n[1]);
  if (n[2] > 0.0) gamma = -gamma;
  first = -gamma;
  second = -beta;
  third = -alpha;
}
