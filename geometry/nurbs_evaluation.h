#pragma once
// Knot vectors, the B-spline basis (Cox-de Boor), the rational weighting and
// the evaluators that turn a control net into points.
#include "geometry/nurbs_records.h"

// n_eff + k knots: k zeros, rising by 1, ending with k copies of n_eff - k + 1.
// A null block is allocated (scMalloc, n_eff + k doubles). Returns the block.
double* Open_Knot_Vector(int n_eff, int k, double* block);
// knot i = i.
double* Uniform_Knot_Vector(int n_eff, int k, double* block);
// The vector a nonuniform direction without a stored one is shown with.
double* Default_Knot_Vector(int n_eff, int k, double* block);

// The n_eff + k - 1 basis values of order k at t into N.
void Bspline_Basis(int k, double t, int n_eff, const double* knots, double* N);
// The rational basis of a curve of n controls at t into R (n_eff + k - 1).
void Rational_Curve_Basis(const Nurbs_Control_Point* controls, int n, int k, double t, int n_eff,
                          const double* knots, double* R);
// Sum of weight(i mod n_u, j mod n_w) Nu[i] Nw[j], zero basis values skipped.
double Surface_Weight_Sum(const Nurbs_Control_Point* controls, const double* Nu, const double* Nw,
                          int n_eff_u, int n_eff_w, int n_u, int n_w);
// Start and step of the parameter in each direction for the step counts.
void Surface_Parameter_Steps(const Nurbs_Surface& surface, const double* knots_u,
                             const double* knots_w, int steps_u, int steps_w, int n_eff_u,
                             int n_eff_w, double& start_u, double& step_u, double& start_w,
                             double& step_w);
// One basis row (n_eff + k doubles) per step in each direction, kept in a
// module-wide cache that generated knot vectors reuse while nothing of the
// key changed. 1 on success, 0 when memory fails (cache emptied).
int Surface_Basis_Tables(const Nurbs_Surface& surface, double start_u, double step_u,
                         const double* knots_u, double start_w, double step_w,
                         const double* knots_w, int steps_u, int steps_w, int n_eff_u, int n_eff_w,
                         const double*& table_u, const double*& table_w);
// Fills surface.grid (steps_u x steps_w points, u major; the caller allocated
// it). Step counts below 2 leave the grid as it was.
void Evaluate_Nurbs_Grid(Nurbs_Surface& surface, int steps_u, int steps_w);

// First and last parameter of a curve.
void Curve_Parameter_Range(int flags, const double* knots, int k, int n_eff, double& first,
                           double& last);

using Nurbs_Pen_Routine = void (*)(double x, double y, double z);
// Walks the curve from control index first to last: move with the first
// point, draw with every further one. 1 when the scratch blocks were had.
int Walk_Nurbs_Curve(const Nurbs_Curve& curve, int first, int last, Nurbs_Pen_Routine move,
                     Nurbs_Pen_Routine draw);

// The effective count of a direction of n controls and order k.
int Nurbs_Effective_Count(int n, int k, bool closed);

namespace yv {
// How often the basis tables were computed (not taken from the cache).
int nurbsBasisComputations();
// Empties the basis-table cache.
void clearNurbsBasisCache();
}  // namespace yv
