#pragma once
// The chords of the generated rows of polylines with arc pieces (kinds 6
// and 7) and of smooth curves through their points (kinds 0, 1 and the
// negative kinds), handed to the curve output (display/curve_output.h).

namespace yv::curve_pieces {
inline constexpr int kRightAngleAtStart = 204, kRightAngleAtEnd = 89;
inline constexpr double kSteepSlope = 1000.0;   // slopes beyond it: a straight chord
inline constexpr double kReversal = 1e8;        // the slope of a turn back
inline constexpr double kTurnToOutput = 0.025;  // radians between output chords
inline constexpr int kCoarseChords = 30;        // a piece's chords in coarse steps
inline constexpr int kFewestArcChords = 3;
}  // namespace yv::curve_pieces

// The chords of rows 1 .. count of a curve of the given kind (kinds 4, 5
// and 8 to 10 draw nothing); status 1 when the user interrupted. A kind 0
// curve that turns at a right angle at an end says so and ends there (the
// curves after it are still drawn).
void Draw_Curve_Pieces(int count, int kind, int& status, int noCulling);
// The chords of the arc from s about c to e (the long way round with
// otherWay set), in the curve's coordinates.
void Draw_Arc_Piece(double sx, double sy, double sz, double cx, double cy, double cz, double ex,
                    double ey, double ez, int& status, int otherWay);
// The chords of the smooth piece from row k to row j with start slope a and
// end slope b (tangents of the angles between the chord and the curve).
void Draw_Smooth_Piece(int k, int j, double a, double b);
// At the point row after row k (markers passed over; k becomes that row):
// tan(d / 2) of the turn d between the chords entering and leaving it, or
// 1e8 for a turn back.
void Half_Turn_Slope(int& k, double& slope);
// The same with tan(d); a right angle gives 1e8 and failure 1.
void Full_Turn_Slope(int& k, double& slope, int& failure);
// The row after `row` and the one after that, break rows passed over.
void Next_Point_Rows(int& row, int& next, int& nextNext);
// next: the row after `row`, passing over one break row.
void Skip_Break_Row(int& row, int& next);
