#pragma once
// The Curve menu's edits: polyline arc radius, fixing and restoring
// generated points, attribute and kind changes, unpacking into lines,
// merging, breaking, blanking portions, inserting and removing points and
// swapping the direction. Each change of a curve is one undo step.

namespace yv::curve_edit {
inline constexpr int kFixedAlready = 227, kNotFixed = 228, kTooFewToFix = 582;
inline constexpr int kFixMessage = 710, kRestoreMessage = 711, kFixedMessage = 583;
inline constexpr int kFewestToFix = 7;
inline constexpr int kDegreeTooHigh = 1205, kKindMessage = 1204;
inline constexpr int kNotOnCurve = 173, kNotNeighbours = 1134, kNotAPolyline = 1260;
inline constexpr int kNoArcThere = 1153, kRefusedKind = 1383, kRefusedFixed = 229;
inline constexpr int kSameCurve = 233, kAnglesDiffer = 781, kAttributesDiffered = 231;
inline constexpr double kAngleTolerance = 0.0001;
inline constexpr double kBreakReach = 1.9;
inline constexpr int kArcPieceFlag = 50000000;
}  // namespace yv::curve_edit

// Pick modes of Pick_Curve_And_Points.
namespace yv::curve_pick {
inline constexpr int kOnePoint = 1, kTwoPoints = 2, kInsertion = -2;
}

// The distinct consecutive point words of curve n's chain into
// Curve_Point_List (count words).
void List_Curve_Chain_Points(int n, int& count);
// A curve and one or two of its points; status 1 when cancelled.
void Pick_Curve_And_Points(int& curve, int* points, int& count, int mode, int& status);

void Edit_Polyline_Arc_Radius();
void Fix_Curve_Command(int mode);
void Change_Curve_Command(int mode);
void Unpack_Curve_Command(int mode);
void Merge_Curves_Command();
void Break_Curve_Command();
void Blank_Curve_Portion_Command(int mode);
void Curve_Point_Command(int mode);
void Swap_Curve_Direction_Command();
// Curve n's chain written back in reverse order, one undo step.
void Reverse_Curve_Chain(int n);
// Curve n's chain words in reverse order: plain words mirrored, each arc
// piece (start, flagged end, centre) recoded so that the flag moves to the
// new end and the centre stays last.
void Reverse_Chain_Words(const int* words, int count, int* reversed);
