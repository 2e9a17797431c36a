#pragma once
// Strokes the golden scenes draw through the kernel's styled moves and
// draws, as the entity drawers draw them.
#include <initializer_list>
#include <utility>

namespace linegolden {
// A polyline through the points in the current line type.
void polyline(std::initializer_list<std::pair<double, double>> points);
// An arc about (cx, cy) from angle a0 to a1 (a full circle when equal) in
// `chords` chords, the pattern carried on over them: fitted to the stored
// arc when `fitted`, else running on across the chords. The arc state is
// cleared before and after.
void chordArc(double cx, double cy, double r, double a0, double a1, int chords, bool fitted);
}  // namespace linegolden
