/*
 * Checks products, transposes, inverses and angles of matrices against numbers worked by hand,
 * against random matrices and against each other. Transforms are stored row after row, while
 * Invert_Matrix takes columns of a given leading dimension and overwrites its input.
 * invertMatrix4x4 writes to a separate output and is held to the same bits as Invert_Matrix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "geometry/matrices.h"
#include "geometry/transforms.h"
#include "geometry/tests/kernel_fixture.h"

namespace {

using Matrices = KernelTest;

TEST_F(Matrices, Multiply4x4AppliesAFirst) {
  // a: translate x by 1; b: scale x by 2. b*a maps x to 2(x + 1).
  const double a[16] = {1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const double b[16] = {2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  double r[16];
  // The product is b times a, which gives 2x + 2. With the factors the other way round it would be
  // 2x + 1 and r[3] would be 1.
  Matrix_Multiply_4x4(r, a, b);
  EXPECT_EQ(r[0], 2.0);
  EXPECT_EQ(r[3], 2.0);
  double s[9] = {1, 2, 0, 0, 1, 0, 0, 0, 1};
  const double t[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  // The result is t times the old s: row 0 is minus the old row 1, (0, -1, 0), and row 1 is the
  // old row 0, (1, 2, 0). Writing into s too early would spoil entries still to be read.
  Matrix_Multiply_3x3(s, s, t);  // in place
  EXPECT_EQ(s[0], 0.0);
  EXPECT_EQ(s[1], -1.0);
  EXPECT_EQ(s[3], 1.0);
  EXPECT_EQ(s[4], 2.0);
  double u[4] = {1, 2, 3, 4};
  Transpose_Matrix(2, u, u);
  EXPECT_EQ(u[1], 3.0);
  EXPECT_EQ(u[2], 2.0);
}

// The zero in the first diagonal place forces a row exchange, which also gives the determinant its
// minus sign. The matrix is its own inverse.
TEST_F(Matrices, InvertSwapMatrix) {
  double m[4] = {0, 1, 1, 0};
  double det = 0;
  int error = -1;
  Invert_Matrix(2, m, 2, det, error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(det, -1.0);
  EXPECT_EQ(m[0], 0.0);
  EXPECT_EQ(m[1], 1.0);
  EXPECT_EQ(m[2], 1.0);
  EXPECT_EQ(m[3], 0.0);
}

TEST_F(Matrices, InvertWithLeadingDimension) {
  // 2x2 block [[4, 7], [2, 6]] (column after column) inside lda 3.
  double m[6] = {4, 2, -99, 7, 6, -99};
  double det = 0;
  int error = -1;
  Invert_Matrix(2, m, 3, det, error);
  EXPECT_EQ(error, 0);
  EXPECT_DOUBLE_EQ(det, 10.0);
  EXPECT_DOUBLE_EQ(m[0], 0.6);
  EXPECT_DOUBLE_EQ(m[1], -0.2);
  EXPECT_DOUBLE_EQ(m[3], -0.7);
  EXPECT_DOUBLE_EQ(m[4], 0.4);
  EXPECT_EQ(m[2], -99.0);
  EXPECT_EQ(m[5], -99.0);
}

// Error 1 means singular and 2 a size that is refused. The 401 case is singular too, so its 2
// shows that sizes are checked before any elimination. The last case has a leading dimension
// smaller than n.
TEST_F(Matrices, SingularAndBadSizesKeepTheMatrix) {
  struct Case {
    int n;
    int lda;
    std::vector<double> m;
    int error;
  };
  const std::vector<Case> cases = {
      {3, 3, {1, 1, 0, 2, 2, 5, 3, 3, 7}, 1},  // two equal rows
      {2, 2, {1e-11, 0, 0, 1e-11}, 1},         // pivots below 1e-10
      {401, 401, std::vector<double>(401 * 401, 1.0), 2},
      {3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 2},
  };
  for (const auto& k : cases) {
    std::vector<double> m = k.m;
    // Starts away from 0, because a failed inversion has to set the determinant to 0 itself.
    double det = 5;
    int error = -1;
    Invert_Matrix(k.n, m.data(), k.lda, det, error);
    EXPECT_EQ(error, k.error) << k.n;
    EXPECT_EQ(det, 0.0);
    EXPECT_EQ(m, k.m) << "the caller's matrix is kept";
  }
}

TEST_F(Matrices, RandomInverseTimesMatrixIsIdentity) {
  // The fixed seed lets a failure be repeated.
  std::mt19937 rng(20261215);
  std::uniform_real_distribution<double> value(-10.0, 10.0);
  for (int n : {1, 3, 4, 5, 12}) {
    std::vector<double> a(n * n);
    for (auto& v : a) v = value(rng);
    std::vector<double> inv = a;
    double det = 0;
    int error = -1;
    Invert_Matrix(n, inv.data(), n, det, error);
    ASSERT_EQ(error, 0);
    double worst = 0;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        double s = 0;
        // With columns stored one after another, a[k * n + i] is row i, column k, so s is entry
        // (i, j) of the matrix times its inverse.
        for (int k = 0; k < n; ++k) s += a[k * n + i] * inv[j * n + k];
        worst = std::fmax(worst, std::fabs(s - (i == j ? 1.0 : 0.0)));
      }
    }
    EXPECT_LT(worst, 1e-9) << n;
    // det(A) * det(A^-1) = 1.
    double det2 = 0;
    Invert_Matrix(n, inv.data(), n, det2, error);
    EXPECT_NEAR(det * det2, 1.0, 1e-9) << n;
  }
}

// The 4x4 entry point inverts straight into its output: the same bits as
// Invert_Matrix on a copy, the output kept when the matrix is singular, and
// the matrix itself as the output.
TEST_F(Matrices, Invert4x4IntoOutputMatchesInvertMatrix) {
  struct Case {
    const char* what;
    std::vector<double> m;
    int error;
  };
  const std::vector<Case> cases = {
      {"translation above 1 (pivots there first)",
       {1, 0, 0, 250.5, 0, 1, 0, -1e4, 0, 0, 1, 3.25, 0, 0, 0, 1},
       0},
      {"turned and moved", {0.6, -0.8, 0, 12, 0.8, 0.6, 0, -7.5, 0, 0, 1, 0.125, 0, 0, 0, 1}, 0},
      {"negative zeros", {-0.0, 1, 0, 3, -1, -0.0, 0, 4, 0, 0, 2, -0.0, 0, 0, 0, 1}, 0},
      {"flattened axis", {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 0, 7, 0, 0, 0, 1}, yv::kInvertSingular},
  };
  for (const auto& k : cases) {
    std::vector<double> expected = k.m;
    double det = 0;
    int error = -1;
    // The cases are written by rows and read here as columns. That does no harm, since the inverse
    // of a transpose is the transpose of the inverse, and the words end up in matching places.
    Invert_Matrix(4, expected.data(), 4, det, error);
    ASSERT_EQ(error, k.error) << k.what;
    std::vector<double> out(16, -99.0);
    EXPECT_EQ(yv::invertMatrix4x4(k.m.data(), out.data()), k.error) << k.what;
    if (k.error != 0) {
      EXPECT_EQ(out, std::vector<double>(16, -99.0)) << k.what << ": out is kept";
      continue;
    }
    // Bytes are compared because == would accept 0.0 for -0.0.
    EXPECT_EQ(std::memcmp(out.data(), expected.data(), 16 * sizeof(double)), 0) << k.what;
    std::vector<double> same = k.m;
    EXPECT_EQ(yv::invertMatrix4x4(same.data(), same.data()), 0) << k.what;
    EXPECT_EQ(std::memcmp(same.data(), expected.data(), 16 * sizeof(double)), 0)
        << k.what << ": in place";
  }
}

TEST_F(Matrices, AnglesOfTheIdentityAndOfAFlatMatrix) {
  const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  double a1 = 7, a2 = 7, a3 = 7;
  int error = -1;
  View_Matrix_To_Angles(identity, a1, a2, a3, error);
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(a1, 0.0, 1e-12);
  EXPECT_NEAR(a2, 90.0, 1e-9);
  EXPECT_NEAR(a3, 0.0, 1e-12);
  // z flattened to nothing: no angles, never NaN.
  const double flat[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  // Set to 7 again, so that angles left alone by the refusal can be told from angles written as
  // zero.
  a1 = a2 = a3 = 7;
  View_Matrix_To_Angles(flat, a1, a2, a3, error);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(a1, 7.0);
  EXPECT_EQ(a3, 7.0);
}

}  // namespace
