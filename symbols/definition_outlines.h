#pragma once
// Curves and planes written into a symbol definition: their points as
// moves and draws, a plane's outline inside its polygon lines.

namespace yv {
// Curve n by its stored points: a move to the first, draws to the next;
// compound-symbol records give the point count first.
void writeDefinitionCurve(int mode, int n);
// Plane n: its attribute changes with its fill, the polygon start with the
// fill code, each loop of the outline a move and draws back to its first
// point, then the polygon end.
void writeDefinitionPlane(int mode, int n);
// The polygon fill code of a plane's kind word as the stroke words read
// it: 1 an outline, -f filled with pattern f (1 to 49).
int definitionFillCode(int kindWord);
}  // namespace yv
