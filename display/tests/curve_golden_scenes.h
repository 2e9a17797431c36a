#pragma once
// The curve golden scene: a curve of every kind beside its control points,
// drawn by the curve drawer onto a window of one pixel per world unit.

namespace curvegolden {
void curveScene(int width, int height);
// Each curve in its own pen, its control points marked with small crosses.
void drawEveryKind();
// A curve of every kind through points beyond the window's edges, each
// crossing them several times, drawn clipped (not wholly inside the view)
// in pen 1; with oneByOne the chords go through the pen one at a time.
void drawEveryKindAcrossTheEdges(bool oneByOne);
}  // namespace curvegolden
