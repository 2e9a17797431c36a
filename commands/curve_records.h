#pragma once
// Curves built from lists: a new curve from point words, a curve stored from
// the generated rows of the shared list (six of them kept as its points when
// the list is long, the rows saved in the curve point scratch store), and a
// curve's chain rebuilt from a range of rows with its blanked portions and
// arc pieces.

namespace yv::curve_list {
inline constexpr int kKeptPoints = 6;          // points a long stored list keeps
inline constexpr int kArcWordBase = 50000000;  // a point at which an arc piece ends
inline constexpr int kMarkerWords = 350000000;
inline constexpr int kCircleAnnounced = -1;  // a negative word: the next one is a circle
}  // namespace yv::curve_list

// A curve of the kind through the words (point numbers; a negative word p
// followed by a circle number: an arc ending at |p| about that circle's
// centre, or followed by a bulge code 370000000 + k: an arc ending at |p|
// of that bulge; other marker words copied). number is the new curve (0 and status 1 when
// no number was free). consume marks the lines and circles the curve runs
// along as used; mark marks its points.
void New_Curve_From_Points(const int* words, int count, int kind, int& number, int consume,
                           int mark, int& status);
// Stores rows 1 .. count of the shared list as curve |curve| (> 0 replaces
// that curve's points, < 0 takes that number, 0 a new number): lists of up
// to six rows keep every point row, longer ones six spaced rows. scratch is
// the first scratch record the rows were saved in (0 when nothing was
// stored).
void Store_Curve_Record(int count, int& scratch, int curve);
// Curve `curve` (0: a new one, the record standing in the curve area) built
// from rows first .. last; continuation starts in the blank state of the
// rows before first. curve gives the number used.
void Rebuild_Curve_From_List(int first, int last, int& curve, int continuation);
// The six rows (indices[0 .. 5]) that stand for a list of n rows.
void Pick_Spaced_Points(int n, int* indices);
