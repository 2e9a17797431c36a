#pragma once
// Rational B-spline surfaces (plane kind 63) and curves (plane kind 64) as
// drawing entities: their records, the words of their plane's chain, the
// drawing-store record, moves, copies, renumbering, drawing and facets.
//
// Chain of a surface: n_u, n_w, order_u, order_w, flags; n_u x n_w point
// numbers (u major); m = weighted controls + 1; m - 1 pairs (control index
// from 1, single(weight + 1)); with 0x2 n_u + order_u and with 0x20
// n_w + order_w knots as single(knot + 1000); with a line bit the six line
// values as singles; with 0x800 shade_u, shade_w, wire_u, wire_w; then 0.
// Chain of a curve: n, order, flags; n pairs (point number,
// single(weight + 1)); with 0x2 n + order knots; with 0x10 the density; 0.
#include "geometry/nurbs_records.h"

// Records. New_Nurbs_Surface leaves controls, grid and knots null and takes
// the four densities from the display settings.
Nurbs_Surface* New_Nurbs_Surface(int flags, int order_u, int order_w, int n_u, int n_w);
void Free_Nurbs_Surface(Nurbs_Surface* surface);
// Takes over the controls block (n points, scMalloc'd); density from the
// display settings.
Nurbs_Curve* New_Nurbs_Curve(Nurbs_Control_Point* controls, int n, int flags, int order);
void Free_Nurbs_Curve(Nurbs_Curve* curve);
// A block of count control points of weight 1.0 at the origin.
Nurbs_Control_Point* New_Nurbs_Controls(int count);
void Free_Nurbs_Controls(Nurbs_Control_Point* controls, int count);
// A grid block of steps_u x steps_w points for the surface (the old one goes).
void Allocate_Nurbs_Grid(Nurbs_Surface& surface, int steps_u, int steps_w);

// Drawing point numbers of the controls of the record being worked on.
struct Nurbs_Point_List_Record {
  int* numbers = nullptr;
  int capacity = 0;
};
extern Nurbs_Point_List_Record Nurbs_Point_List;
// Grows the list to at least n entries: 1, or 0 when memory fails.
int Ensure_Point_List(int n);

void Wire_Density(const Nurbs_Surface& surface, int& u, int& w);
void Shade_Density(const Nurbs_Surface& surface, int& u, int& w);

// Reading and writing the plane's chain. The readers refuse a chain whose
// orders lie outside 2 to 100, whose counts or weight indexes do not fit, or
// that ends early, with a line in the text window; they return null then.
// head is advanced past the words read.
Nurbs_Surface* Read_Nurbs_Surface(int& head);
void Write_Nurbs_Surface(const Nurbs_Surface& surface, int head);
Nurbs_Curve* Read_Nurbs_Curve(int& head);
void Write_Nurbs_Curve(const Nurbs_Curve& curve, int head);

// The drawing-store record: the chain words with each point number replaced
// by the point's number in the file (work array 1), ending with 0.
void Save_Nurbs_Surface(int head);
void Save_Nurbs_Curve(int head);
// Reads a record of the store being merged into the plane's chain; point
// numbers are shifted by the offset, registered and widen the extents.
// 0 done; 1 the record was refused (message shown, chain left empty).
int Load_Nurbs_Surface(int head, int plane, int pointOffset, double* extents);
int Load_Nurbs_Curve(int head, int plane, int pointOffset, double* extents);

// After a move or copy: moved points (work array 1) replace the old ones.
void Move_Nurbs_Surface(int plane, int head);
void Copy_Nurbs_Surface(int oldHead, int newPlane, int newHead);
void Move_Nurbs_Curve(int plane, int head);
void Copy_Nurbs_Curve(int oldHead, int newPlane, int newHead);
// Control i takes the point number of work array 1 entry i + 1.
void Renumber_Nurbs_Surface(int plane, int head);
void Renumber_Nurbs_Curve(int plane, int head);

// Drawing with the surface pen (geometry/surface_pen.h).
void Draw_Nurbs_Surface(int head);
void Draw_Nurbs_Grid(const double* grid, int steps_u, int steps_w);
void Draw_Nurbs_Curve(int head);
// Every cell of the shading grid as a quadrilateral to the facet store.
void Facet_Nurbs_Surface(int head);
// Picks planes until one of the kind (63 or 64) is hit: plane and head, or
// 0 and 0 when the user ends the pick.
void Pick_Nurbs_Entity(int kind, int& plane, int& head);
// 1 erase, 3 inverting, 2 the entity's colour; other modes do nothing.
void Set_Nurbs_Draw_Mode(int mode);

namespace yv {
// A real as the 32-bit single bit pattern kept in a chain word, and back.
int singleWord(double value);
double wordSingle(int word);
inline constexpr double kWeightOffset = 1.0;
inline constexpr double kKnotOffset = 1000.0;
// Controls whose weight is within this of 1 are not written as weighted.
inline constexpr double kWeightTolerance = static_cast<double>(1e-4f);
}  // namespace yv
