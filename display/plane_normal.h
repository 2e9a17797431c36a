#pragma once
// The facing side of plain planes: turned over by reversing the outline's
// point order, and shown by arrows along the normal.

// The reversed-normal flag of a plane's style word: its auxiliary code (the
// upper half) divided by 256.
int Reversed_Normal_Flag(int styleWord);
// Reverses plain plane n's point order and clears its reversed-normal flag,
// journalled (its record and outline before and after) in the caller's undo
// step. false, and nothing changed, for a compound plane, whose chain is no
// outline.
bool Flip_Plane_Normal(int n);

namespace yv::plane_normal {
// Where plane n's arrows stand and where they point: its first outline
// point and its centroid, along the normal (negated while the
// reversed-normal flag is set). false when the outline is no plane.
struct Arrows {
  double first[3] = {}, centre[3] = {}, normal[3] = {};
};
bool arrowsOf(int n, Arrows& arrows);
// Draws the two arrows in XOR: drawing them again erases them.
void drawArrows(const Arrows& arrows);
}  // namespace yv::plane_normal
