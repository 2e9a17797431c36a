#pragma once
// Cutting a flat polygon by a straight line lying in its plane into the
// pieces the line makes, with the cut segments inside it (the chords).
//
// The 2D cutter works with an absolute nearness of 0.1 drawing units:
// vertices closer than that to the line count as lying on it, and crossing
// points are placed 0.05 away from such vertices so that each belongs to a
// definite edge. The tables of pieces and chords grow as needed: a polygon
// of any size is cut.
#include <span>
#include <vector>

struct Split_Point {
  double x = 0.0, y = 0.0, z = 0.0;
};
using Split_Polygon = std::vector<Split_Point>;
struct Split_Chord {
  Split_Point start, end;
};

namespace yv {
inline constexpr double kSplitNearness = 0.1;
inline constexpr double kSplitHalfNearness = 0.05;
// The tolerance Split_Plane_By_Line passes down.
inline constexpr double kSplitTolerance = 1e-4;
}  // namespace yv

// The entity layer: cuts plane entity `plane` by the line through P1 and P2.
// With two or more pieces each becomes a new plane (the first three numbers
// are returned) and the plane is deleted; with wantChords each chord becomes
// a line (the first two numbers returned). Every output starts at 0; fewer
// than two pieces create nothing and keep the plane. The spare words carry
// nothing.
void Split_Plane_By_Line(int plane, double x1, double y1, double z1, double x2, double y2,
                         double z2, int spare1, int wantChords, int& newPlane1, int& newPlane2,
                         int& newPlane3, int& newLine1, int& newLine2, int spare2, int spare3,
                         int& chordCount, int& pieceCount, int& spareOut);

// The plane layer: maps the polygon to the coordinate plane it stands most
// nearly in, cuts it there, and gives the pieces and chords their third
// coordinate back from the plane's equation. A cut line shorter than the
// tolerance, or a thin polygon (|area / perimeter| below 0.1), leaves the
// polygon whole as the one piece.
void Split_Polygon_By_Line(std::span<const Split_Point> polygon, Split_Point p1, Split_Point p2,
                           std::vector<Split_Polygon>& pieces, std::vector<Split_Chord>& chords,
                           int wantChords, double tolerance);

// The 2D cutter, on x and y (z is 0), along the line from A to B.
void Cut_Polygon_By_Line(std::span<const Split_Point> polygon, Split_Point a, Split_Point b,
                         std::vector<Split_Polygon>& pieces, std::vector<Split_Chord>& chords,
                         int wantChords, double tolerance);

// 1 when a <= v <= b or b <= v <= a.
int Value_Between(double v, double a, double b);
