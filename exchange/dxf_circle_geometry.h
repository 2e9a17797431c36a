#pragma once
// The geometry the import's circle converters share: the world point of a
// point of an entity's plane, the circle transformation and the extents of
// the circle in hand.
//
// The circle transformation is transformation pair 1 of the stack (the
// circles' pair): transformation 1 takes model points into the plane of the
// circle, 2 takes them back. The extents routines widen the extents block
// of the current circle record (Current.circle), taking their in-plane
// points (x, y, 0) back into the model through transformation 2.

// The world point of (x, y, 0) in the plane through origin turned by the
// rotation angles (degrees, about z, x and y as the local axes take them).
void Dxf_Ocs_Point(const double (&origin)[3], double x, double y, const double (&angles)[3],
                   double (&point)[3]);

// The circle transformation for the current circle record's rotation
// angles and the centre: built when an angle or the centre's z is not 0,
// else switched off.
void Dxf_Circle_Transform(double cx, double cy, double cz);
// Builds the pair (scale 1, the centre's translation and the record's three
// rotations) and switches it on; with every angle and the centre 0 it is
// switched off instead.
void Dxf_Build_Circle_Matrix(double cx, double cy, double cz);

// The counterclockwise arc about (cx, cy) from (sx, sy) to (ex, ey), in the
// circle's plane: the extents are reset and widened by both ends and by
// each axis extreme the arc passes.
void Dxf_Arc_Extents(double cx, double cy, double sx, double sy, double ex, double ey,
                     double radius);
// Widens the extents by the extremes in the set (1 top, 2 left, 4 bottom,
// 8 right) of the circle about (cx, cy).
void Dxf_Axis_Extremes(double cx, double cy, double radius, int extremes);
// The extents reset to the square about the whole circle.
void Dxf_Circle_Extents(double cx, double cy, double radius);
// Widens the extents by the in-plane point (x, y, 0).
void Dxf_Extend_Point(double x, double y);
// Widens the extents by an in-plane point of an ellipse (its start, end or
// a corner of its box), as Dxf_Extend_Point.
void Dxf_Extend_Transformed(double x, double y);

namespace yv {
// The axis extremes (1 top, 2 left, 4 bottom, 8 right) that the
// counterclockwise arc from start offset (sx, sy) to end offset (ex, ey)
// about its centre passes; 15 when it goes all the way round.
int dxfArcExtremes(double sx, double sy, double ex, double ey);
}  // namespace yv
