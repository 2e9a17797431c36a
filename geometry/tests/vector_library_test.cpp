/*
 * Tries the vector, matrix, root and integer routines on small inputs whose answers can be worked
 * by hand. Results go into arrays given by the caller, and several calls also hand back a pointer
 * to the result, so that calls can be nested. Degenerate inputs (zero vectors, a zero w, no real
 * root) sit beside the ordinary ones, since a stray division there would spread NaN or infinity.
 * Exact comparison is kept for arithmetic without rounding; turns by kHalfPi need a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/kernel_constants.h"
#include "geometry/vector_library.h"

namespace {

TEST(VectorLibrary, Vec3NormaliseAndZero) {
  double v[3] = {0, 0, 0};
  EXPECT_EQ(Vec3_Normalise(v), 0.0);
  EXPECT_EQ(v[0], 0.0);
  EXPECT_EQ(v[2], 0.0);
  double w[3] = {3, 0, 4};
  EXPECT_EQ(Vec3_Normalise(w), 5.0);
  EXPECT_DOUBLE_EQ(w[0], 0.6);
  EXPECT_DOUBLE_EQ(w[2], 0.8);
  // A zero vector has no direction to stretch, so it stays zero instead of becoming 0/0.
  double u[2] = {0, 0};
  Vec2_Set_Length(u, 4.0);
  EXPECT_EQ(u[0], 0.0);
  double t[2] = {3, 4};
  EXPECT_DOUBLE_EQ(Vec2_Length(Vec2_Set_Length(t, 10.0)), 10.0);
}

TEST(VectorLibrary, NestedCallsAndHeapCopies) {
  const double a[3] = {1, 2, 3};
  const double b[3] = {4, 5, 6};
  double r[3];
  // (a x b) . a is 0.
  EXPECT_EQ(Vec3_Dot(Vec3_Cross(a, b, r), a), 0.0);
  // The cross product is (-3, 6, -3); its first element is 2*6 - 3*5.
  EXPECT_EQ(r[0], -3.0);
  Vec3_Lerp(a, b, 0.5, r);
  EXPECT_EQ(r[1], 3.5);
  // The weights come after the output: 2*a - 1*b gives 2*3 - 6 = 0 in z.
  Vec3_Combine(a, b, r, 2.0, -1.0);
  EXPECT_EQ(r[2], 0.0);
  auto copy = Vec3_Duplicate(b);
  EXPECT_EQ(copy[1], 5.0);
  auto p = Vec2_New(1, 2);
  double q[2];
  Vec2_Perpendicular(p.get(), q);
  EXPECT_EQ(q[0], -2.0);
  EXPECT_EQ(q[1], 1.0);
}

TEST(VectorLibrary, NearestOnLine) {
  const double p[3] = {0, 0, 0};
  const double d[3] = {2, 0, 0};
  const double q[3] = {-1, 5, 0};
  double r[3];
  // The foot of q is at parameter -2/4 = -0.5, behind p, which puts the nearest point at (-1, 0,
  // 0).
  EXPECT_EQ(Vec3_Nearest_On_Line(p, d, q, r), -1);
  EXPECT_EQ(r[0], -1.0);
  EXPECT_EQ(r[1], 0.0);
  EXPECT_EQ(Vec3_Distance_To_Line(p, d, q), 5.0);
  // A zero direction: the line point, never NaN.
  const double zero[3] = {0, 0, 0};
  EXPECT_EQ(Vec3_Nearest_On_Line(p, zero, q, r), 1);
  EXPECT_EQ(r[0], 0.0);
  EXPECT_DOUBLE_EQ(Vec3_Distance_To_Line(p, zero, q), std::sqrt(26.0));
}

TEST(VectorLibrary, RowVectorMatrices) {
  double m[16];
  Mat4_Identity(m);
  Mat4_Rotate_Z(m, yv::kHalfPi);
  double p[3] = {1, 0, 0};
  Mat4_Transform_Point(p, m);
  EXPECT_NEAR(p[0], 0.0, 1e-15);
  EXPECT_NEAR(p[1], 1.0, 1e-15);
  EXPECT_NEAR(p[2], 0.0, 1e-15);
  // A zero w column: coordinates left undivided.
  double flat[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0};
  double s[3] = {1, 2, 3};
  Mat4_Transform_Point(s, flat);
  EXPECT_EQ(s[0], 2.0);
  EXPECT_EQ(s[2], 6.0);
  // Scale then translate: p * S * T.
  Mat4_Identity(m);
  // The inner call runs first, and x becomes 1*2 + 1 = 3. Translating first would give (1 + 1)*2 =
  // 4.
  Mat4_Translate(Mat4_Scale(m, 2, 2, 2), 1, 0, 0);
  double t[3] = {1, 1, 1};
  Mat4_Transform_Point(t, m);
  EXPECT_EQ(t[0], 3.0);
  EXPECT_EQ(t[1], 2.0);
  // Perspective: w = 1 + z/d.
  Mat4_Identity(m);
  Mat4_Perspective(m, 10.0);
  double e[3] = {4, 2, 10};
  Mat4_Transform_Point(e, m);
  // With z = 10 and d = 10, w is 2, so x is 4/2; depth is flattened to 0.
  EXPECT_EQ(e[0], 2.0);
  EXPECT_EQ(e[2], 0.0);
  Mat4_Identity(m);
  Mat4_Perspective(m, 0.0);  // no eye distance: unchanged
  EXPECT_EQ(m[15], 1.0);
  EXPECT_EQ(m[10], 1.0);
  // 3x3 rotations about y: x' = x cos + z sin.
  double r3[9];
  Mat3_Identity(r3);
  Mat3_Rotate_Y(r3, yv::kHalfPi);
  double v[3] = {1, 0, 0};
  Mat3_Transform_Point(v, r3);
  EXPECT_NEAR(v[2], -1.0, 1e-15);
  // Products accumulate in place safely.
  double a[9] = {1, 2, 0, 0, 1, 0, 0, 0, 1};
  // The output is also both inputs, so a[1] = 1*2 + 2*1 = 4 holds only if no element is
  // overwritten while still needed.
  Mat3_Multiply(a, a, a);
  EXPECT_EQ(a[1], 4.0);
}

TEST(VectorLibrary, ProjectiveTransform2D) {
  const double m[9] = {1, 0, 0, 0, 1, 0, 4, 6, 2};
  double p[2] = {2, 4};
  Mat3_Transform_Point_2D(p, m);
  // The last row shifts by (4, 6) and sets w = 2: (2 + 4)/2 = 3 and (4 + 6)/2 = 5.
  EXPECT_EQ(p[0], 3.0);
  EXPECT_EQ(p[1], 5.0);
}

TEST(VectorLibrary, MatrixAnglesOfAPlainTurn) {
  double m[16];
  Mat4_Identity(m);
  double a = 9, b = 9, c = 9;
  Mat4_To_Angles(m, a, b, c);
  EXPECT_FALSE(std::isnan(a) || std::isnan(b) || std::isnan(c));
  // A matrix flattening everything leaves the angles unwritten.
  double zero[16] = {0};
  zero[15] = 1;
  a = b = c = 9;
  Mat4_To_Angles(zero, a, b, c);
  EXPECT_EQ(a, 9.0);
  EXPECT_EQ(c, 9.0);
}

struct QuadraticCase {
  double a, b, c;
  int count;
  double r0, r1;
};

TEST(VectorLibrary, QuadraticRootsTable) {
  const QuadraticCase cases[] = {
      {1, -3, 2, 2, 2, 1},  {0, 2, -4, 1, 2, 0}, {1, 0, 1, 0, 0, 0},  // no real roots
      {1, 2, 1, 2, -1, -1},                                           // double root
      {0, 0, 5, 0, 0, 0},                                             // no equation
      {2, 0, 0, 1, 0, 0},                                             // q = 0: one root
  };
  for (const auto& k : cases) {
    // Starting from 7 shows that unused root slots are set to 0, not merely left alone.
    double roots[2] = {7, 7};
    EXPECT_EQ(Quadratic_Roots(k.a, k.b, k.c, roots), k.count) << k.a << " " << k.b << " " << k.c;
    EXPECT_DOUBLE_EQ(roots[0], k.r0);
    EXPECT_DOUBLE_EQ(roots[1], k.r1);
  }
}

TEST(VectorLibrary, IntGcd) {
  EXPECT_EQ(Int_Gcd(12, 18), 6);
  // A negative argument gives 1, not the common divisor 2 of the magnitudes.
  EXPECT_EQ(Int_Gcd(-4, 6), 1);
  EXPECT_EQ(Int_Gcd(17, 5), 1);
  EXPECT_EQ(Int_Gcd(64, 48), 16);
  EXPECT_EQ(Int_Gcd(0, 9), 9);  // ends, where halving alone would not
}

TEST(VectorLibrary, FindRootNewtonAndFallback) {
  auto f = [](double x) { return x * x - 2.0; };
  auto df = [](double x) { return 2.0 * x; };
  const double r = Find_Root(1.0, 2.0, 1e-12, f, df);
  EXPECT_NEAR(r, std::sqrt(2.0), 1e-9);
  // A flat start: the Newton step leaves the interval and false position
  // takes over.
  auto g = [](double x) { return x * x * x - 0.5; };
  auto dg = [](double x) { return 3.0 * x * x; };
  EXPECT_NEAR(Find_Root(0.0, 1.0, 1e-10, g, dg), std::cbrt(0.5), 1e-6);
  // No root in the interval: it ends anyway.
  auto h = [](double) { return 1.0; };
  auto dh = [](double) { return 0.0; };
  const double none = Find_Root(0.0, 1.0, 1e-10, h, dh);
  EXPECT_FALSE(std::isnan(none));
}

}  // namespace
