#pragma once
// The fitting of a clamped cubic B-spline through fit points, beside the
// conversion geometry of exchange/ocs_geometry.h: the SPLINE reader hands
// the engine control points, never fit points.
#include <vector>

// The n + 2 control points (three reals each, into control) of the clamped
// cubic B-spline through the n fit points (three reals each) with the given
// start and end tangents; its knots are the running chord lengths (four
// zeros first, four times the total last). A degree other than 3 is taken
// as 3. A tangent of length 0 is taken along the first or last chord.
// Returns the number of control points, 0 when n is below 2 or memory is
// short.
int dwg_spline_fit(int degree, const std::vector<double>& fit, int n,
                   const double (&start_tangent)[3], const double (&end_tangent)[3],
                   std::vector<double>& control);

namespace yv {
// The knot vector dwg_spline_fit gives its control points (n + 6 values).
std::vector<double> splineFitKnots(const std::vector<double>& fit, int n);
}  // namespace yv
