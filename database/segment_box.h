#pragma once
// The cheap first step of a segment hit test over a whole drawing: true
// only when both ends of the segment (x1, y1) - (x2, y2) lie beyond one side
// of the square of half-side r around the view point, so that the segment
// cannot come near it. Without branches, since the search runs it for every
// line of the drawing and random lines defeat branch prediction; a NaN
// coordinate never counts as beyond, which leaves such a segment to the
// full test.

namespace yv::nearest {

struct PickSquare {
  double left, right, bottom, top;
};

inline PickSquare pickSquare(double u, double v, double r) { return {u - r, u + r, v - r, v + r}; }

inline bool segmentOutsideSquare(const PickSquare& s, double x1, double y1, double x2, double y2) {
  const bool left = (x1 < s.left) & (x2 < s.left), right = (x1 > s.right) & (x2 > s.right);
  const bool below = (y1 < s.bottom) & (y2 < s.bottom), above = (y1 > s.top) & (y2 > s.top);
  return left | right | below | above;
}

}  // namespace yv::nearest
