#pragma once
#include "database/point_operations.h"  // the registration of entities with points

// Entries through which the geometry modules that are not commands (model
// readers, the B-spline and patch modules) create planes, curves, circles,
// lines and points without knowing numbering, chain heads or record areas.

// Starts a plane of the compound kind (1 a plain plane): plane = the next
// plane number, reserved at once (0 when none is free), chain = its chain
// head node.
void Begin_Mesh_Plane(int& plane, int& chain, int kind);
// Mode 1 abandons the plane begun (its record left free, its number given
// back); any other mode stores it as a plane of the kind (code -900 - kind,
// -999 for kind 1).
void End_Mesh_Plane(int mode, int plane, int kind);
// Widens the current plane's extents and the model extents by the point.
void Extend_Plane_And_Model_Extents(double x, double y, double z);
// A new point at xyz (three doubles) without a journal record; number 0 when
// no number was free.
void New_Point_Unjournalled(const double* xyz, int& number);
// A line between two points with the current pen; number 0 when refused.
void Add_Line_Numbers(int first, int second, int& number);
// A full circle through three points (three doubles each), started at the
// first, with the current attributes, journalled and drawn; number 0 when
// the points are collinear (message 179) or the layer may not be edited.
void Store_Circle_3_Points(const double* p1, const double* p2, const double* p3, int& number);
// An arc from start to end on the circle through start, onArc and end; the
// flag word (the end point's number) goes into the record; direction 1 or
// more takes the arc of at most half a turn, below 1 the one of at least
// half a turn. Journalled and drawn; number 0 when the points are collinear
// (message 90) or the layer may not be edited.
void Store_Arc_3_Points(const double* onArc, const double* start, const double* end, int spare,
                        int flag, int direction, int& number);
// Starts a curve built by a reader: order -10 a point-to-point curve (kind
// word 2), else a spline of kind word 10 x order + 4. curve = the next curve
// number, chain = its chain head node; curve 0 when the layer is locked.
void Begin_Model_Curve(int order, int& curve, int& chain);
// Reserves and stores the curve begun, with the current pen and layer.
void End_Model_Curve();
// The patch planes (kinds 9 and 62: six points, kinds 8 and 61: sixteen):
// mode 1 draws the plane's patch or, with output non-zero, writes it to the
// export; mode 2 (and for the six-point form any mode but 1) cuts it into
// facets. The six-point form also widens the current plane's extents.
void Eval_Plane_Patch6(int plane, int mode, int output);
void Eval_Plane_Patch16(int plane, int mode, int output);
// The rational B-spline planes, kind 63 (a surface) and 64 (the second
// form): drawn, cut into facets (63) or their chain words written to the
// drawing store with the point numbers of the file, from the chain node.
void Draw_Bspline_Surface_Plane(int plane);
void Draw_Bspline_Plane_B(int plane);
void Facet_Bspline_Surface_Plane(int plane);
void Write_Bspline_Surface_Words(int& chain);
void Write_Bspline_Plane_B_Words(int& chain);
// Reads such a record back from the drawing store being merged into the
// chain from the node (of the plane it heads): each point number is raised
// by the merge's point offset and registered with the plane, and the current
// plane's extents grow by the points. A record the B-spline layout refuses
// leaves the chain empty (a line in the text window) and is skipped to its
// end, so the reader stays in step.
void Read_Bspline_Surface_Words(int chain, int pointOffset);
void Read_Bspline_Plane_B_Words(int chain, int pointOffset);
// The point numbers of a kind 63 (64) plane's control net into work array 1
// from entry 1; count and its copy the number of points, 0 for a record the
// B-spline layout refuses.
void Get_Bspline_Surface_Points(int plane, int& count, int& copy);
void Get_Bspline_Plane_B_Points(int plane, int& count, int& copy);
// The user picks planes until one of the compound kind (1 a plain plane) is
// hit: chain = its chain head node, or 0 when the user ends the pick.
void Pick_Plane_Of_Kind(int kind, int& chain);
// Shades every shown plane of the rational B-spline surface kind (63) into
// the depth pass; stops when the user interrupts. While the hidden-line view
// builds facets, construction planes (style word high half 1) are left out.
void Shade_Bspline_Surfaces();
// The compound kind of the plane the shading pass last met.
extern int Shaded_Compound_Kind;
// Makes the plane's pen and line type current; pen = the plane's pen.
void Apply_Plane_Attributes(int plane, int& pen);
// 1 while a point input runs (its input word is set), else 0.
int Point_Input_Busy();
// Hands a polygon of count points (at most the facet buffer's limit) to the
// facet extraction as one face, each vertex an ordinary one.
void Tessellate_Point_Polygon(const double* x, const double* y, const double* z, int count);

namespace yv {
inline constexpr int kMsgCollinearCircle = 179;
inline constexpr int kMsgCollinearArc = 90;
inline constexpr int kMsgPlaneAbandoned = 164;
}  // namespace yv
