#pragma once
// The nearest point to a pick position, with coincident points offered to
// the user in turn.

namespace yv::pick {
inline constexpr int kCoincidentCountMessage = 647;  // "%d points lie here"
inline constexpr int kPointCoordinatesMessage = 612;
inline constexpr int kNoPointMessage = 169;
inline constexpr int kCurvePointBand = 1;  // class band word: points used by curves
}  // namespace yv::pick

// The point a point-moving command is dragging now (0 none): point searches
// leave it out.
struct Point_Drag_Record {
  int point = 0;
};
extern Point_Drag_Record Point_Drag;

// x, y, z: the pick position, replaced by the found point's; found in: a
// point to leave out, out: the point (0 none); factor scales the window
// (0: only a point at the position). Word 0 of Pick_Candidate_List names the
// class band the point's users must belong to (0 any).
void Find_Nearest_Point(double& x, double& y, double& z, int& found, float factor);
