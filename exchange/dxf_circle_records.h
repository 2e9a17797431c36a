#pragma once
// The steps the import's circle converters share: the arc of a centre,
// radius and angles, the attributes of a run of a real width, and the
// circle record filled from its points.
#include "display/transform_stack.h"

namespace yv {

// The circles' transformation pair is the drawers' too: each converter
// leaves its flag as it found it.
struct Dxf_Circle_Pair_Kept {
  int flag = transformPairOn(transform::kCirclePair);
  ~Dxf_Circle_Pair_Kept() { transformPairOn(transform::kCirclePair) = flag; }
};

// One circle record to be made: its centre, start, end and axis point
// (three reals each; count of them stored: 2 a circle, 3 an arc, 4 an
// ellipse), the plane's rotation angles (degrees) and the radius.
struct Dxf_Circle_Geometry {
  double points[4][3]{};
  int count = 0;
  double angles[3]{};
  double radius = 0;
};

// The arc about centre from angle start to angle end (radians,
// counterclockwise) in the plane of the angles: false for an arc too short
// to keep (its angles within 1e-10, or below 0.0005 degrees).
bool dxfArcGeometry(const double (&centre)[3], double radius, double start, double end,
                    const double (&angles)[3], Dxf_Circle_Geometry& arc);

// The attributes handed with a run or an arc become the current ones; a
// width code of -1 asks for the line-style code of the run's real width.
void dxfTakeRunAttributes(int layer, int pen, int style, int width, double defaultWidth);

// Circle n (reserved): loaded, its words cleared, the plane's angles set and
// its extents reset, ready for the points.
void dxfStartCircle(int n, const double (&angles)[3]);
// Stores the points of circle n (started) and gives their numbers; the
// circle transformation set for its plane. False (status 1) when a point
// could not be stored; false (status 0) when the centre took the start
// point's number (a circle of no size).
bool dxfStoreCirclePoints(const Dxf_Circle_Geometry& circle, int (&numbers)[4], int& status);
// The arc's extents (its points stored, the transformation set).
void dxfArcExtents(const Dxf_Circle_Geometry& arc);
// Fills the point words (centre, start, end, ratio, axis point) and the
// current attribute words of circle n, registers it with its points, sets
// Last_Entity and stores it.
void dxfFinishCircle(int n, const int (&numbers)[4], int ratioWord, int axisPoint);

}  // namespace yv
