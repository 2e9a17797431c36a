#pragma once
// The entity entries the drawing readers use, on the database's own
// creation services: new points and lines without merging or drawing,
// registration in a point's reference chain, and the removal of everything
// a read added after a mark (through the per-kind delete operations, so no
// older point keeps a word of an entity that went).
namespace yv::drawing {
// A new point after the highest; status 1 when the point store is full.
int newPointRecord(double x, double y, double z, int& status);
// A new line between two points with its style and layer words, entered in
// both points' chains; status 1 when no line number is left.
int newLineRecord(int p1, int p2, int styleWord, int layerWord, int& status);
// Enters the entity word in point p's chain (once).
void registerWithPoint(int p, int entityWord);
// Takes out every entity numbered above highest[class] (1..7) and gives the
// numbers back.
void removeSince(const int* highest);
// Takes the last curve out again (a curve read with too few points).
void dropLastCurve(int n);
}  // namespace yv::drawing
