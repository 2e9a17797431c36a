#pragma once
// The piece generators of plane outlines: the points of an arc piece (an
// arc of a circle entity or an arc given by a bulge marker) and of a curve
// stretch from the previous outline point to the next, handed to the fill
// vertex arrays, to the shared plane point list or drawn with the pen.

namespace yv::outline_piece {
// Where the points go.
inline constexpr int kPointList = 1;     // the shared plane point list, in the plane's frame
inline constexpr int kFillVertices = 2;  // the fill vertex arrays, projected
inline constexpr int kPen = 3;           // drawn from the pen's position
inline constexpr int kMarkerFrom = 350000000, kMarkerBase = 370000000;
// The chord value that asks for the fixed count of chords per turn.
inline constexpr double kFixedCountLow = 2.79, kFixedCountHigh = 2.81;
// Display-list item of one fill vertex.
inline constexpr int kListFillVertex = 233;
}  // namespace yv::outline_piece

// Adds the points of the piece from point previousWord at (qx, qy, qz) to
// point endWord at (px, py, pz), world coordinates, that the reference word
// names: a circle (1 .. 349999999), a marker (350000000 and above) or a
// curve (-31999 .. -1). A circle piece ends at the other end of the circle's
// arc: endWord and the end coordinates become that end. n above 0 widens
// plane n's extents. status 1 when the target refused a point. A piece that
// gives no points adds nothing (the outline runs on straight).
void Add_Arc_Piece(int target, int n, int& count, int previousWord, int& endWord, double chord,
                   int reference, double qx, double qy, double qz, double& px, double& py,
                   double& pz, int& status);
// The stretch of curve c between (qx, qy, qz) and (px, py, pz), world
// coordinates.
void Add_Curve_Piece(int target, int n, int& count, int curve, double qx, double qy, double qz,
                     double px, double py, double pz, int& status);
// Appends the chord points of curve c to the shared plane point list after
// row count, in the plane's frame; newCount the rows then held.
void Collect_Curve_Points(int count, int curve, int& newCount);
// A projected point (view plane coordinates) as a device vertex.
void Add_Fill_Vertex(int& count, double x, double y, int& status);
// One device vertex into the fill vertex arrays: the 44247th shows the
// arrays' limit, later ones are refused with status 1.
void Append_Fill_Vertex(int& count, int ix, int iy, int& status);
// Chords of an arc piece of the sweep (radians) and major radius a: the
// circle's stored count (0 none), the fixed count per turn for the chord
// value 2.8, else the resolution rule.
int Arc_Piece_Chords(double sweep, double a, bool full, int storedCount, double chord);
