#pragma once
// Scenes of the plane golden tests: planes of a cleared drawing drawn by the
// plane drawer onto a window of one pixel per world unit.

namespace planegolden {
void planeScene(int width, int height);
// A solid fill, a see-through fill over it and an outline-only plane.
void drawFills();
// Single hatches at 0, 30, 45 and -90 degrees, a two-line and a three-line
// pattern, and two crossed hatches.
void drawHatches();
// A plane with a hole whose outline has an arc of a circle and an arc by
// its bulge, filled and hatched beside it.
void drawHoleWithArcs();
// A plane whose top edge runs along a smooth curve, filled, with the same
// plane hatched and outlined beside it.
void drawCurveEdge();
// A symbol fill whose copies are drawn as the frames of their cells (the
// text drawing stands in for the glyphs).
void drawSymbolFill();
// A tilted plane, filled and hatched, in a turned 3D view.
void drawTiltedPlane();
}  // namespace planegolden
