#pragma once
// The loops of a filled plane made into rings that a triangulation fills
// as the plane is filled: a loop inside another loop (an odd number of
// loops deep) is a hole, joined to the loop around it by a bridge of two
// coinciding edges, so that its inside is left out.
#include <array>
#include <vector>

namespace yv::fill {

using Point = std::array<double, 3>;
using Loop = std::vector<Point>;

// The rings, outer loops in their order, each with its holes joined in.
std::vector<Loop> joinHoles(const std::vector<Loop>& loops);

}  // namespace yv::fill
