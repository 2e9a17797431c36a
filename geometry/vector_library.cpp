// Two- and three-dimensional vectors of the plain-call modules.
#include "geometry/vector_library.h"

#include <cmath>

double Vec2_Squared_Length(const double* v) { return v[0] * v[0] + v[1] * v[1]; }
double Vec2_Length(const double* v) { return std::sqrt(Vec2_Squared_Length(v)); }

double* Vec2_Negate(double* v) {
  v[0] = -v[0];
  v[1] = -v[1];
  return v;
}

// A zero vector has no direction and comes back unchanged, so the result is not certain to have
// length 1.
double* Vec2_Normalise(double* v) { return Vec2_Set_Length(v, 1.0); }

// Scales both components by length / l: (3, 4) set to 10 has l = 5, a factor of 2, and becomes (6,
// 8). A negative length also reverses the direction.
double* Vec2_Set_Length(double* v, double length) {
  const double l = Vec2_Length(v);
  if (l != 0.0) {
    v[0] *= length / l;
    v[1] *= length / l;
  }
  return v;
}

// Each component is read before its own slot is written, so r may be a or b.
double* Vec2_Add(const double* a, const double* b, double* r) {
  r[0] = a[0] + b[0];
  r[1] = a[1] + b[1];
  return r;
}

double* Vec2_Sub(const double* a, const double* b, double* r) {
  r[0] = a[0] - b[0];
  r[1] = a[1] - b[1];
  return r;
}

double* Vec2_Mul(const double* a, const double* b, double* r) {
  r[0] = a[0] * b[0];
  r[1] = a[1] * b[1];
  return r;
}

double Vec2_Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1]; }

// t is not clamped: values outside 0 to 1 extrapolate beyond a or b. Both results are held in
// locals before r is written.
double* Vec2_Lerp(const double* a, const double* b, double t, double* r) {
  const double x = a[0] + t * (b[0] - a[0]);
  const double y = a[1] + t * (b[1] - a[1]);
  r[0] = x;
  r[1] = y;
  return r;
}

double* Vec2_Combine(const double* a, const double* b, double* r, double s, double t) {
  const double x = s * a[0] + t * b[0];
  const double y = s * a[1] + t * b[1];
  r[0] = x;
  r[1] = y;
  return r;
}

double Vec2_Distance(const double* a, const double* b) {
  double d[2];
  return Vec2_Length(Vec2_Sub(a, b, d));
}

// Quarter turn counter-clockwise: (1, 0) gives (0, 1). The locals let r be v itself, as each
// result needs the other component.
double* Vec2_Perpendicular(const double* v, double* r) {
  const double x = -v[1];
  const double y = v[0];
  r[0] = x;
  r[1] = y;
  return r;
}

std::unique_ptr<double[]> Vec2_New(double x, double y) {
  std::unique_ptr<double[]> v(new double[2]{x, y});
  return v;
}

std::unique_ptr<double[]> Vec2_Duplicate(const double* v) { return Vec2_New(v[0], v[1]); }

// Treats p as the row vector (x, y, 1), with the matrix stored row by row and the translation in
// m[6] and m[7]. p is overwritten only after x, y and w are computed from it.
double* Mat3_Transform_Point_2D(double* p, const double* m) {
  double x = p[0] * m[0] + p[1] * m[3] + m[6];
  double y = p[0] * m[1] + p[1] * m[4] + m[7];
  const double w = p[0] * m[2] + p[1] * m[5] + m[8];
  // With w = 0 the point has no finite image, and the undivided x and y are stored.
  if (w != 0.0) {
    x /= w;
    y /= w;
  }
  p[0] = x;
  p[1] = y;
  return p;
}

double Vec3_Squared_Length(const double* v) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; }
double Vec3_Length(const double* v) { return std::sqrt(Vec3_Squared_Length(v)); }

double* Vec3_Negate(double* v) { return Vec3_Scale(v, -1.0); }

// Returns the length v had before the call, unlike Vec2_Normalise, which returns the vector. A
// result of 0 tells the caller that v was left as it was.
double Vec3_Normalise(double* v) {
  const double l = Vec3_Length(v);
  if (l != 0.0) {
    v[0] /= l;
    v[1] /= l;
    v[2] /= l;
  }
  return l;
}

double* Vec3_Set_Length(double* v, double length) {
  const double l = Vec3_Length(v);
  if (l != 0.0) Vec3_Scale(v, length / l);
  return v;
}

double* Vec3_Scale(double* v, double s) {
  v[0] *= s;
  v[1] *= s;
  v[2] *= s;
  return v;
}

double* Vec3_Add(const double* a, const double* b, double* r) {
  for (int k = 0; k < 3; ++k) r[k] = a[k] + b[k];
  return r;
}

double* Vec3_Sub(const double* a, const double* b, double* r) {
  for (int k = 0; k < 3; ++k) r[k] = a[k] - b[k];
  return r;
}

double* Vec3_Mul(const double* a, const double* b, double* r) {
  for (int k = 0; k < 3; ++k) r[k] = a[k] * b[k];
  return r;
}

double Vec3_Dot(const double* a, const double* b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Right-handed: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1). Every component mixes the other two, so
// the locals are needed when r is a or b.
double* Vec3_Cross(const double* a, const double* b, double* r) {
  const double x = a[1] * b[2] - a[2] * b[1];
  const double y = a[2] * b[0] - a[0] * b[2];
  const double z = a[0] * b[1] - a[1] * b[0];
  r[0] = x;
  r[1] = y;
  r[2] = z;
  return r;
}

double* Vec3_Lerp(const double* a, const double* b, double t, double* r) {
  for (int k = 0; k < 3; ++k) r[k] = a[k] + t * (b[k] - a[k]);
  return r;
}

double* Vec3_Add_Scaled(const double* p, double t, const double* d, double* r) {
  for (int k = 0; k < 3; ++k) r[k] = p[k] + t * d[k];
  return r;
}

double* Vec3_Combine(const double* a, const double* b, double* r, double s, double t) {
  for (int k = 0; k < 3; ++k) r[k] = s * a[k] + t * b[k];
  return r;
}

double Vec3_Distance(const double* a, const double* b) {
  double d[3];
  return Vec3_Length(Vec3_Sub(a, b, d));
}

// d need not be a unit vector, since t is divided by its squared length. With p at the origin, d =
// (2, 0, 0) and q = (3, 4, 0), t = 6 / 4 = 1.5 and r = (3, 0, 0). The result is -1 when the foot
// lies behind p. A zero d keeps t at 0, giving p and 1.
int Vec3_Nearest_On_Line(const double* p, const double* d, const double* q, double* r) {
  const double dd = Vec3_Dot(d, d);
  double t = 0.0;
  if (dd != 0.0) {
    double pq[3];
    t = Vec3_Dot(Vec3_Sub(q, p, pq), d) / dd;
  }
  Vec3_Add_Scaled(p, t, d, r);
  return t >= 0.0 ? 1 : -1;
}

// The line runs on in both directions, so the sign from Vec3_Nearest_On_Line is ignored. With a
// zero d this is the distance from q to p.
double Vec3_Distance_To_Line(const double* p, const double* d, const double* q) {
  double foot[3];
  Vec3_Nearest_On_Line(p, d, q, foot);
  return Vec3_Distance(q, foot);
}

std::unique_ptr<double[]> Vec3_New(double x, double y, double z) {
  std::unique_ptr<double[]> v(new double[3]{x, y, z});
  return v;
}

std::unique_ptr<double[]> Vec3_Duplicate(const double* v) { return Vec3_New(v[0], v[1], v[2]); }
