#pragma once
// Bezier curves (kinds 2 and 3) over all their point rows and open uniform
// B-splines (kinds 11 and up, of order kind / 10 + 1), evaluated at evenly
// spaced parameters and handed to the curve output.
#include <vector>

namespace yv::curve_splines {
// The basis table: one row of values per order, room for 264 values a
// row; a B-spline whose control points and order need more is refused.
inline constexpr int kBasisValues = 264;
inline constexpr int kTooManyPointsMessage = 973;
inline constexpr int kFineSpan = 20, kCoarseSpan = 10;  // steps per control point at most
inline constexpr int kMostBezierSteps = 100000;
inline constexpr int kEndHandles = 5;  // the end-handle code of kind mod 10
inline constexpr double kRangeEnd = 1e-6;
}  // namespace yv::curve_splines

// The B-spline basis values of the last evaluation, apart from the curve's
// rows: order m's value of function i at at(m, i) (i from -1, where a
// span's recursion reads a zero).
struct B_Spline_Basis_Table_Record {
  std::vector<double> values = std::vector<double>(
      (yv::curve_splines::kBasisValues + 1) * (yv::curve_splines::kBasisValues + 1), 0.0);
  int first = 0, last = -1;  // the functions of the last evaluation that are not zero
  double& at(int order, int i) {
    return values[static_cast<std::size_t>(order) * (yv::curve_splines::kBasisValues + 1) +
                  static_cast<std::size_t>(i + 1)];
  }
};
extern B_Spline_Basis_Table_Record B_Spline_Basis_Table;

void Draw_Bezier_Curve(int kind, int count);
// Order K = orderLess1 + 1; endCode 5 takes the first and last rows as end
// handles. status 1 when the curve was refused.
void Draw_B_Spline_Curve(int endCode, int orderLess1, int count, int& status);
// C(n, i) as the product over c = 1 .. n - i of (i + c) / c.
double Bezier_Binomial(int n, int i);
// Rows 1 and count become the curve's ends: each handle row takes the
// position of its neighbour, which moves on by half their distance.
void Set_End_Handles(int count);
// The point at u of the open uniform B-spline of order K over control
// points 0 .. n (x and y taken from px, py); false when the table has no
// room for them.
bool B_Spline_Point(double& x, double& y, double u, int n, int k, const double* px,
                    const double* py);
// The basis of order K at u into the table (rows 1 .. K): the functions
// first .. last of the knot span of u; the others are zero.
void B_Spline_Basis(double u, int n, int k);
// Knot i of the open uniform knot vector of n + 1 points and order K
// (inline: the basis takes four knots for every value it computes).
inline double B_Spline_Knot(int i, int n, int k) {
  if (i < k) return 0.0;
  if (i <= n) return i - k + 1;
  return n - k + 2;
}
