#pragma once
// The outline words of an arc piece along a circle: a true circle in a 2D
// view is written with its bulge code, so that the outline keeps its shape
// however the circle changes later; a full circle becomes two arcs through
// a new point halfway round. Shared by the boundary trace and the outline
// edits.
#include <vector>

namespace yv {
inline constexpr int kArcCodeBase = 370000000;

// The words of the arc along circle c from point `before` to point `end`:
// {-end, circle word} or, for a whole turn, {-m, code, m, -end, code}.
std::vector<int> arcPieceWords(int before, int end, int c);
}  // namespace yv
