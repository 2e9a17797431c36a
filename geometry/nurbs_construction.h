#pragma once
// Construction of rational B-spline entities: surfaces over given points or
// controls, the rational circle, surfaces revolved, lifted or lofted from
// curves, copies and transforms of surfaces, control nets and polygons.
#include <string>
#include <vector>

#include "geometry/nurbs_evaluation.h"
#include "geometry/nurbs_records.h"

// A kind-63 plane (flags 0x44) over the drawing points (weight 1.0), each
// registered with the plane. 1 when the plane was kept, 0 when refused.
int Nurbs_Surface_From_Points(int n_u, int n_w, int order_u, int order_w, const int* points);
// The same from a control array; every control becomes a new drawing point.
int Nurbs_Surface_From_Controls(int flags, int n_u, int n_w, int order_u, int order_w,
                                const Nurbs_Control_Point* controls);
// Stores the surface as a new kind-63 plane: its controls become new drawing
// points. 1 when kept.
int Store_Nurbs_Surface(const Nurbs_Surface& surface);

// The 12 knots 0 0 0 1 1 2 2 3 3 4 4 4 of the rational circle.
double* Circle_Knot_Vector(double* block);
// A copy of n + k knots (null for null).
double* Copy_Knot_Vector(const double* knots, int n, int k);
// The 9-point rational circle about centre through start, in the plane of the
// third point (order 3, nonuniform); null when the three points are collinear.
Nurbs_Curve* Circle_Nurbs_Curve(const double* centre, const double* start,
                                const double* normalPoint);
Nurbs_Surface* Clone_Nurbs_Surface(const Nurbs_Surface& surface);
// A copy whose controls are mapped through the 4 x 4 matrix (row vectors,
// homogeneous division).
Nurbs_Surface* Transform_Nurbs_Surface(const Nurbs_Surface& surface, const double* matrix);
// Rows then columns of the control net.
void Draw_Control_Net(const Nurbs_Surface& surface, Nurbs_Pen_Routine move, Nurbs_Pen_Routine draw);
// The control polygon in line style 3 when the curve display shows it.
void Draw_Control_Polygon(const Nurbs_Curve& curve);

namespace yv {
inline constexpr double kCornerWeight = 0.7071067811865476;
inline constexpr int kCircleControls = 9, kCircleKnots = 12;
// The geometric cores of the curve-to-surface commands. Each returns the new
// surface (the caller stores and frees it) or null with the reason in error.
// Revolved about the line a-b: each control becomes a ring of 9.
Nurbs_Surface* revolveNurbsCurve(const Nurbs_Curve& curve, const double* a, const double* b,
                                 std::string& error);
// Copies of the curve along the line a-b, joined with the order and knot type.
Nurbs_Surface* liftNurbsCurve(const Nurbs_Curve& curve, int copies, int order, bool periodic,
                              const double* a, const double* b, std::string& error);
// Curves of one control count joined in order (at most order 4 across).
Nurbs_Surface* loftNurbsCurves(const std::vector<const Nurbs_Curve*>& curves, std::string& error);
}  // namespace yv

// Shades plane n (kind 63) into the depth pass: every cell of its shading
// grid filled in the colour of the plane's pen.
void Shade_Nurbs_Surface(int plane);
