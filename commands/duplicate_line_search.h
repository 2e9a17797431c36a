#pragma once
// The search behind the duplicate-line clean-up: which lines an earlier line
// that stays duplicates. The answer is the one of comparing every pair in
// line order; the search reaches it through sorted keys of the grid cells
// both ends of each line lie in, so that only lines with both ends near
// those of another line are compared at all.
#include <cstdint>
#include <functional>
#include <vector>

namespace yv::duplicates {

struct Line_Ends {
  double a[3], b[3];
  std::int32_t style, layer;
};

// Fills the ends, style and layer of line n; false for a line the search
// leaves alone (it neither goes nor makes another go).
using Ends_Of = std::function<bool(int n, Line_Ends& l)>;

// The numbers, ascending, of the lines among 1 .. last to delete: line n
// goes when an earlier line that stays has its first and second ends each
// within the tolerance (3D distance) of n's first and second ends or of its
// second and first, and, unless sameEndsOnly, the same style and layer
// words. A tolerance below zero (or not a number) counts as zero.
std::vector<int> duplicateLines(int last, double tolerance, bool sameEndsOnly, const Ends_Of& ends);

}  // namespace yv::duplicates
