#pragma once
// The elements of the current line type's pattern as the pattern runners
// walk them along a segment: dashes at odd places, gaps at even ones.
namespace yv::pattern {
// The elements of the current line type, within the table's room.
int elementCount();
// The pen state (dash or gap) of element i.
int elementState(int i);
// The element the pattern position lies in (the first ending past it); 0
// when the position is past them all.
int elementUnderWay();
// The pattern position and the pen moved along (ux, uy) to the end of
// element i, or by `rest` when the segment ends first (`ended`); the length
// moved, which is taken from `rest`.
double advanceInElement(int i, double ux, double uy, double& rest, bool& ended);
}  // namespace yv::pattern
