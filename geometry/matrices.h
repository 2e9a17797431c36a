#pragma once
// The engine's small matrix toolkit. A 4x4 matrix is 16 doubles row after
// row acting on column points: x' = m0 x + m1 y + m2 z + m3, and so on; 3x3
// matrices likewise with 9 doubles.

namespace yv {
// Largest matrix that Invert_Matrix takes.
inline constexpr int kMaxInvertSize = 400;
// Error words of Invert_Matrix.
inline constexpr int kInvertDone = 0;
inline constexpr int kInvertSingular = 1;
inline constexpr int kInvertBadSize = 2;
}  // namespace yv

// r = b * a: r transforms a point by a and then by b. r may not be a or b.
void Matrix_Multiply_4x4(double* r, const double* a, const double* b);
// The same for 3x3 matrices; r may be a or b.
void Matrix_Multiply_3x3(double* r, const double* a, const double* b);
// b = the transpose of the n x n matrix a (leading dimension n); b may be a.
void Transpose_Matrix(int n, const double* a, double* b);
// Inverts the n x n matrix whose element (i, j), 1-based, stands at
// (j - 1) * lda + (i - 1), in place, by Gauss-Jordan elimination with full
// pivoting. error: 0 done (determinant the matrix's), 1 singular (a pivot of
// 1e-10 or less; the matrix is left as it was and the determinant is 0),
// 2 bad size (n above 400 or lda below n; nothing changes, determinant 0).
void Invert_Matrix(int n, double* a, int lda, double& determinant, int& error);
// The node, tilt and spin angles in degrees of the axes a 4x4 matrix turns
// the model to. error 1 (angles not written) when the matrix maps the axes to
// degenerate directions.
void View_Matrix_To_Angles(const double* m, double& first, double& second, double& third,
                           int& error);
