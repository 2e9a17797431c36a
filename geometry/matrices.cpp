// Matrix products, transposition, inversion and angles read from a matrix.
#include "geometry/matrices.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/kernel_constants.h"
#include "geometry/plane_geometry.h"
#include "geometry/space_vectors.h"
#include "geometry/transforms.h"

using namespace yv;

namespace {
template <int N>
void multiply(double* r, const double* a, const double* b) {
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < N; ++j) {
      double sum = 0.0;
      for (int k = 0; k < N; ++k) sum += b[i * N + k] * a[k * N + j];
      r[i * N + j] = sum;
    }
  }
}

double clampUnit(double v) { return v > 1.0 ? 1.0 : (v < -1.0 ? -1.0 : v); }
}  // namespace

void Matrix_Multiply_4x4(double* r, const double* a, const double* b) { multiply<4>(r, a, b); }

void Matrix_Multiply_3x3(double* r, const double* a, const double* b) {
  double product[9];
  multiply<3>(product, a, b);
  for (int i = 0; i < 9; ++i) r[i] = product[i];
}

void Transpose_Matrix(int n, const double* a, double* b) {
  if (n <= 0) return;
  const std::vector<double> copy(a, a + static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) b[i * n + j] = copy[j * n + i];
  }
}

namespace {

// Gauss-Jordan elimination with full pivoting of the n x n matrix from into
// to (n checked by the caller; the two may be one matrix). Size is n when known to the compiler (the 4 x 4
// frames inverted for every entity drawn), else 0: the steps are the same.
template <int Size>
void invertInto(int runtimeN, const double* from, double* to, int lda, double& determinant,
                int& error) {
  const int n = Size > 0 ? Size : runtimeN;
  // The elimination runs on a copy, so that a singular matrix leaves the
  // caller's matrices as they were. Small matrices keep it and the pivot words
  // on the stack.
  constexpr int kOnStack = 8;
  double stackCopy[kOnStack * kOnStack];
  int stackWords[3 * kOnStack];  // the pivot rows and columns are written before read
  std::vector<double> heapCopy;
  std::vector<int> heapWords;
  double* m = stackCopy;
  int* used = stackWords;
  if (n > kOnStack) {
    heapCopy.resize(static_cast<std::size_t>(n) * n);
    heapWords.assign(3 * static_cast<std::size_t>(n), 0);
    m = heapCopy.data();
    used = heapWords.data();
  }
  if (n <= kOnStack) std::fill_n(used, n, 0);
  int* const pivotRow = used + n;
  int* const pivotColumn = pivotRow + n;
  // The column stride is captured by value: for a size the compiler knows, n
  // is a constant and needs no capture of its own.
  auto at = [m, stride = static_cast<std::size_t>(n)](int i, int j) -> double& {
    return m[static_cast<std::size_t>(j) * stride + static_cast<std::size_t>(i)];
  };
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) at(i, j) = from[static_cast<std::size_t>(j) * lda + i];
  }
  double det = 1.0;
  for (int step = 0; step < n; ++step) {
    double big = 0.0;
    int row = 0;
    int col = 0;
    for (int j = 0; j < n; ++j) {
      if (used[j] != 0) continue;
      for (int k = 0; k < n; ++k) {
        if (used[k] == 0) {
          if (std::fabs(at(j, k)) > big) {
            big = std::fabs(at(j, k));
            row = j;
            col = k;
          }
        } else if (used[k] != 1) {
          error = kInvertSingular;
          return;
        }
      }
    }
    ++used[col];
    if (big <= kSingle1e10) {
      error = kInvertSingular;
      return;
    }
    if (row != col) {
      det = -det;
      for (int k = 0; k < n; ++k) std::swap(at(row, k), at(col, k));
    }
    pivotRow[step] = row;
    pivotColumn[step] = col;
    const double p = at(col, col);
    det *= p;
    at(col, col) = 1.0;
    for (int k = 0; k < n; ++k) at(col, k) /= p;
    for (int r = 0; r < n; ++r) {
      if (r == col) continue;
      const double f = at(r, col);
      at(r, col) = 0.0;
      for (int k = 0; k < n; ++k) at(r, k) -= f * at(col, k);
    }
  }
  for (int step = n - 1; step >= 0; --step) {
    if (pivotRow[step] == pivotColumn[step]) continue;
    for (int k = 0; k < n; ++k) std::swap(at(k, pivotRow[step]), at(k, pivotColumn[step]));
  }
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) to[static_cast<std::size_t>(j) * lda + i] = at(i, j);
  }
  determinant = det;
}

}  // namespace

void Invert_Matrix(int n, double* a, int lda, double& determinant, int& error) {
  determinant = 0.0;
  error = kInvertDone;
  if (n < 0 || n > kMaxInvertSize || lda < n) {
    error = kInvertBadSize;
    return;
  }
  if (n == 4)
    invertInto<4>(n, a, a, lda, determinant, error);
  else
    invertInto<0>(n, a, a, lda, determinant, error);
}

// Straight from the matrix into out: no copies of its own around the
// elimination's, which already leaves out alone when the matrix is singular.
int yv::invertMatrix4x4(const double* matrix, double* out) {
  double determinant = 0.0;
  int error = kInvertDone;
  invertInto<4>(4, matrix, out, 4, determinant, error);
  return error;
}

void View_Matrix_To_Angles(const double* m, double& first, double& second, double& third,
                           int& error) {
  error = 0;
  // Images of the z and x axes (the translation cancels out).
  double zx = m[2], zy = m[6], zz = m[10];
  double xx = m[0], xy = m[4], xz = m[8];
  Normalise_Vector_3D(zx, zy, zz);
  const int zeroZ = Take_Vector_Error();
  Normalise_Vector_3D(xx, xy, xz);
  const int zeroX = Take_Vector_Error();
  if (zeroZ != 0 || zeroX != 0) {
    // A matrix that flattens an axis has no angles.
    vectorErrorFlag = 1;
    error = 1;
    return;
  }
  double nx = 0.0, ny = 0.0, nz = 0.0;
  Cross_Product_3D(zx, zy, zz, 0.0, 0.0, 1.0, nx, ny, nz);
  Normalise_Vector_3D(nx, ny, nz);
  if (Take_Vector_Error() != 0) {
    nx = xx;
    ny = xy;
    nz = xz;
  }
  double sx = 0.0, sy = 0.0, sz = 0.0;
  Unit_Normal_3D(0.0, 0.0, 1.0, nx, ny, nz, sx, sy, sz);
  if (vectorErrorFlag != 0) {
    error = 1;
    return;
  }
  double spin = std::acos(clampUnit(Dot_Product_3D(nx, ny, nz, xx, xy, xz)));
  double kx = 0.0, ky = 0.0, kz = 0.0;
  Unit_Normal_3D(nx, ny, nz, zx, zy, zz, kx, ky, kz);
  if (vectorErrorFlag != 0) {
    error = 1;
    return;
  }
  if (Dot_Product_3D(kx, ky, kz, xx, xy, xz) > 0.0) spin = -spin;
  double tilt = std::acos(clampUnit(Dot_Product_3D(zx, zy, zz, sx, sy, sz)));
  if (zz < 0.0) tilt = -tilt;
  double node = std::acos(clampUnit(nx));
  if (ny < 0.0) node = -node;
  first = Radians_To_Degrees(node);
  second = Radians_To_Degrees(tilt);
  third = Radians_To_Degrees(spin);
}
