#pragma once
// The import's converters of curves, circles and filled outlines: each
// takes the item the readers have in hand and makes the drawing's own
// records of it, in the record pattern of the point, line and face
// converters (reserve, load, take geometry and attributes, store the
// points, fill and store the record, set Last_Entity).

// CIRCLE (7), ARC (16), ELLIPSE (47) and a streamed polyline's arc (125),
// by the current item code: a circle record.
void Dxf_Circle(int& status);
// Sets the item code, runs Dxf_Circle and gives the circle made (0 none)
// and its centre, start and end point numbers (arcs inside other entities).
void Dxf_Circle_Item(int& item, int& number, int& centre, int& start, int& end, int& status);
// The bulged run of a polyline (segment kind 129): a circle record without
// attributes.
void Dxf_Bulge_Arc(int& status);

// LWPOLYLINE, MLINE and 2D polylines (kind 6, smoothing 0), SPLINE (kind
// 34, smoothing 1): the runs the segment accessors cut the vertex array
// into.
void Dxf_Vertex_Items(int& kind, int& smoothing, int& status);
// 2D and 3D polylines streamed in batches (kind 6).
void Dxf_Polyline(int& kind, int& status);
// A spline-fit polyline (kind 34): one curve per set of fitted vertices.
void Dxf_Bspline_Items(int& kind, int& status);
// One vertex run into a curve (two straight vertices: a line).
void Dxf_Curve(int& kind, int& smoothing, int& status);
// A wide arc segment (kind 132): its outline as a plane.
void Dxf_Vertex_Boundary(int& status);
// The wide segment faces of a spline-fit polyline with widths (item 131).
void Dxf_Face_Items();
// A polyline (kind 6) through the first count points of the shared 3D
// point list; the curve made, 0 when none.
void Dxf_Rectangle_Curve(int& curve, int& count);

// HATCH boundaries (mode 1, from the item loop) and the outlines of wide
// polyline segments: one plane with holes, when fill mode is on (or,
// with line_flag 1, the outline as lines).
void Dxf_Boundary_Plane(int& status, int& mode, int& line_flag);
// The hatch attributes of the current plane (mode 1: a wipeout); the fill
// code out.
void Dxf_Hatch_Attributes(int& mode, int& flags, int& fill_code);
// A wipeout's boundary (the reader's last clip row) as a covering plane.
void Dxf_Plane_From_Vertices(int& status);
// Copies the eight pattern reals that follow the angle cosines and sines
// of the hatch state (the spacings of the hatch patterns).
void Dxf_Copy_Hatch_Reals(double (&table)[8]);
// Widens the current plane's extents by the box of circle n.
void Dxf_Extend_By_Arc(int& circle);
namespace yv {
// Widens the current plane's extents by stored point |point|.
void dxfExtendPlaneByPoint(int point);
}  // namespace yv
