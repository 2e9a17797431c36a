#pragma once
// Scenes of the arc golden tests: entities of a cleared drawing drawn by the
// line and circle drawers onto a window of one pixel per world unit.

namespace arcgolden {
void entityScene(int width, int height);
// Lines in four pens and widths, three of them with terminators.
void drawPenLines();
// A circle, arcs forwards and reversed, an arc of widening radius, a
// quarter ellipse and an ellipse turned on its axis point.
void drawCirclesAndArcs();
// A circle turned by its second angle 60 degrees out of the drawing plane;
// false while its plane is not built.
bool drawTiltedCircle();
// Lines and circles stored without drawing them, for a regeneration.
void storeRegenerationScene();
// A layout of two viewports side by side, each showing the current view.
void useTwoViewports();
// The ordinary full regeneration of the whole drawing.
void regenerate();
}  // namespace arcgolden
