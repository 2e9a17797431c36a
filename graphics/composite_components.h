#pragma once
// The frame the three composite drawers share: every component in turn
// prepared as a line type of its own, put in its attributes and run along
// its own piece from its own pattern position, the composite's record, pen
// position, pattern and line-style code put back afterwards.

namespace yv::composite {

// One component's piece: from a point along (dx, dy) for length, with its
// pattern length and position.
struct Component_Piece {
  double fromX = 0.0, fromY = 0.0, dx = 0.0, dy = 0.0, length = 0.0;
  double patternLength = 0.0, position = 0.0;
};

// Fills component k's piece from the main path's (the pattern length is
// the component's own as prepared); false skips the component.
using Piece_Of = bool (*)(int k, const Component_Piece& main, Component_Piece& piece);
// Told where component k's piece ended (pen position and pattern position).
using Piece_Done = void (*)(int k, double x, double y, double position);

// arc: the components are concentric arcs of a fitted arc.
void drawComponents(const Component_Piece& main, Piece_Of pieceOf, Piece_Done done, bool arc);

// Offset of component k across the path, in drawing units.
double componentOffsetAcross(int k);

// The point at offset o across direction (c, s) from (x, y): to the left
// of the way the path runs for o above 0.
inline void across(double x, double y, double o, double c, double s, double out[2]) {
  out[0] = x - o * s;
  out[1] = y + o * c;
}

}  // namespace yv::composite
