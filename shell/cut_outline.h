#pragma once
// The outline the user drew for Edit > Cut, as the selection keeps it, and
// the cutting of lines, circles and arcs where it crosses them.
#include <vector>

namespace yv::cut {
// The outline's vertices (x, y, z each, in view coordinates): a box counts
// five, the closed rectangle.
std::vector<double> fenceOutline();
// Every line that is not hidden is split where the outline crosses it in
// the view, leaving a gap of the coincidence tolerance on either side of
// each crossing; the new points lie on the line (its height taken there).
void cutLines(const std::vector<double>& outline);
// Every circle and arc the selection reports crossing the outline is
// replaced by arcs between the outline's crossings, each 0.001 radians
// short of them.
// False when no circle number was left for a new arc.
bool cutCircles(const std::vector<double>& outline);
}  // namespace yv::cut
