#pragma once
// Multi-line segments: the band of parallel lines of the multi-line
// definition (database/multi_line_definition.h) built along one picked
// segment, joined at the corners of a chain, closed when the chain returns
// to its first point, and joined to multi-lines already in the drawing.
// Geometry is worked out in the plane of the local axes.

#include <vector>

namespace yv::multi_line {
inline constexpr int kStartJoinQuestion = 1479, kEndJoinQuestion = 1480;
inline constexpr double kPointTolerance = 0.01;  // relative: points within 0.00001 are shared
// The entries of attribute record k of the definition that are 0 or more
// replace the pen, line-style code, colour code and auxiliary code in use.
void applyLineAttributes(int k);
// One copy of an offset: its distance from the copy before it and its line
// of the definition (0 for a plain offset).
struct Offset_Step {
  double distance;
  int line;
};
// The copies of an offset: the gaps of the definition's lines when multi is
// set, else d, followed by -2d for the other side when both is set.
std::vector<Offset_Step> offsetSteps(int multi, int both, double d);
}  // namespace yv::multi_line

// Builds the segment from points[0] to points[1]; line and status are those
// of the last line made (status 1 when a junction could not be met).
void Build_Multi_Line_Segment(const int* points, int& line, int& status);
// Cuts line n open between positions A and B: it is replaced by the piece
// from its first end to the nearer cut and the piece from the farther cut to
// its second end.
void Cut_Line_Between(int n, double ax, double ay, double az, double bx, double by, double bz);
