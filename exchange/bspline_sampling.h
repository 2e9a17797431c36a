#pragma once
// The uniform clamped B-spline through control points, sampled into
// polyline points: how a closed SPLINE becomes a polyline. Points are three
// reals each.
#include <vector>

// The knot vector of n control points and order k (n + k entries): 0 below
// k, i - k + 1 from k to n - 1, n - k + 1 above. Needs 1 <= k <= n.
void rdwg_bspline_knots(int n, int k, std::vector<double>& knots);
// The basis function i of order k at t (Cox-de Boor; a term whose knot
// difference is 0 is left out). The recursion is k deep.
double rdwg_bspline_basis(int i, int k, double t, const std::vector<double>& knots);
// The curve point at t: the sum of basis(i, k, t) x P[i] over the control
// points whose basis is not 0 at t.
void rdwg_bspline_point(const std::vector<double>& points, int n, int k, double t,
                        const std::vector<double>& knots, double (&out)[3]);
// m samples of order k: j = 0 .. m - 2 at t = j (n - k + 1) / (m - 1), the
// last the last control point itself. The order is lowered to n when above
// it and raised to 1 when below.
void rdwg_bspline_points(const std::vector<double>& points, int n, int k, int m,
                         std::vector<double>& samples);
// m samples of the B-spline of the spline degree word through the n control
// points; 0 when n or m is below 1 or memory is short, else m.
int rdwg_bspline_sample(const std::vector<double>& points, int n, std::vector<double>& samples,
                        int m);
