#pragma once
// The curve golden scene: a curve of every kind beside its control points,
// drawn by the curve drawer onto a window of one pixel per world unit.

namespace curvegolden {
void curveScene(int width, int height);
// Each curve in its own pen, its control points marked with small crosses.
void drawEveryKind();
}  // namespace curvegolden
