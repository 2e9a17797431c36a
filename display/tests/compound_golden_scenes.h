#pragma once
// Scenes of the compound golden tests: one family's solids side by side,
// drawn by the plane drawer in an isometric 3D view onto a window of one
// pixel per world unit.

namespace compoundgolden {
// Family 0 straight-sided, 1 revolution and round to quad, 2 cylinder and
// cone, 3 sphere and torus, 4 pipe, sweep and screw thread, 5 ruled surface.
void familyInIsometricView(int family, int width, int height);
// Draws every plane entity of the drawing.
void drawPlanes();
}  // namespace compoundgolden
