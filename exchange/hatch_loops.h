#pragma once
// The writers of one boundary row as plane entries, behind
// rdwg_next_hatch_loop (exchange/curve_accessors.h). Each appends to words
// no more than kHatchLoopWords in all; an arc triple only when three words
// are free.
#include <vector>

#include "exchange/hatch_boundary.h"

inline constexpr int kHatchLoopWords = 16000;
inline constexpr int kHatchSubLoopEnd = -32000;

// A polyline path: its entries exactly as the reader stored them.
void rdwg_loop_as_stored(const Rdwg_Hatch_Row& row, std::vector<int>& words);
// A solid fill: the pieces turned to follow one another, then written;
// arc_seen 1 when an arc was written.
void rdwg_loop_solid(Rdwg_Hatch_Row& row, std::vector<int>& words, int& arc_seen);
// The pieces of a row: a lone edge, or the consecutive edges of one curve
// group.
int rdwg_count_curve_groups(const Rdwg_Hatch_Row& row);
// Puts edges first..last in reverse order, exchanging each edge's ends.
void rdwg_reverse_curve_group(Rdwg_Hatch_Row& row, int first, int last);
// A pattern fill: the edges chained into one closed order (exchange/
// hatch_chains.h); false when the row has no edge between two stored points
// to chain.
bool rdwg_loop_chained(Rdwg_Hatch_Row& row, std::vector<int>& words);
// The edges in stored order, corners of straight edges met by
// intersecting them with their successor.
void rdwg_loop_in_order(const Rdwg_Hatch_Row& row, std::vector<int>& words);
// The corner point number where straight edge e meets straight edge next
// (their lines intersected and the crossing stored), or e's end point.
int rdwg_corner_point(const Rdwg_Hatch_Edge& e, const Rdwg_Hatch_Edge& next);
// Empties the boundary table and its loop cursor.
void rdwg_free_boundary_table();

namespace yv {
// The x, y, z of a stored point of the import (the point store's own read).
void dxfStoredPoint(int number, double (&xyz)[3]);
}  // namespace yv
