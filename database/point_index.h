#pragma once
// The drawing's index of points and lines by position, for the searches
// that would otherwise read every point or line: the nearest point, the
// coincident point of a point store and the nearest line. It is built at the
// first search after the drawing's stores were made, and kept right from
// then on by every point and line-pair write (point_index_hooks.h), so a
// search through it meets exactly the points and lines a scan of the whole
// drawing meets, in the same order.
#include <vector>

namespace yv::point_index {

// The points whose model x and y may lie in the box [x0, x1] x [y0, y1],
// numbered first to last, highest number first (the order of the scans).
// False when the index cannot serve the box (a bound not finite, or the
// index is switched off): the caller scans.
bool pointsInBox(double x0, double y0, double x1, double y1, int first, int last,
                 std::vector<int>& out);
// The lines numbered first to last whose ends may give a segment meeting the
// box (model x and y), lowest number first. False as above.
bool linesInBox(double x0, double y0, double x1, double y1, int first, int last,
                std::vector<int>& out);
// The box around (x, y) of half-side h, a hair wider, so that a point the
// search's own test takes after rounding is surely inside.
struct Box {
  double x0, y0, x1, y1;
};
Box boxAround(double x, double y, double h);

// Tests switch the index off to compare the searches with the plain scan
// (the engine reset switches it on again); an index built is kept up to
// date meanwhile.
void setEnabled(bool on);
bool isBuilt();

}  // namespace yv::point_index
