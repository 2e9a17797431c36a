#pragma once
// The cheap first step of a segment hit test over a whole drawing: whether
// a segment is surely too far from the view point to be within r of it,
// because both its ends lie beyond one side of the square of half-side r
// around the point, or because the line through it passes further off than
// 2r. The test is loose (never "far" for a segment the full test would
// take: rounding is far below the factor of two, a NaN coordinate is never
// far) and has no branches, since the search runs it for every line of the
// drawing and random lines defeat branch prediction: its first branch goes
// the same way for nearly every line.

namespace yv::nearest {

struct PickSquare {
  double u, v;                      // the view point
  double left, right, bottom, top;  // the square of half-side r around it
  double reach2;                    // (2r)^2
};

inline PickSquare pickSquare(double u, double v, double r) {
  return {u, v, u - r, u + r, v - r, v + r, 4.0 * r * r};
}

inline bool segmentSurelyFar(const PickSquare& s, double x1, double y1, double x2, double y2) {
  // The line through the segment, as the full test measures it; a segment
  // of (almost) no length is measured there from its end instead. Nearly
  // every line of a drawing passes far off the pick, so this is asked first.
  const double a = x1 - x2, b = y2 - y1;
  const double n2 = a * a + b * b;
  const double e = a * s.v + b * s.u - (a * y1 + b * x1);
  constexpr double kDegenerateLength = 1.0e-40;
  if ((e * e > s.reach2 * n2) & !(n2 < kDegenerateLength)) return true;
  const bool left = (x1 < s.left) & (x2 < s.left), right = (x1 > s.right) & (x2 > s.right);
  const bool below = (y1 < s.bottom) & (y2 < s.bottom), above = (y1 > s.top) & (y2 > s.top);
  return left | right | below | above;
}

}  // namespace yv::nearest
