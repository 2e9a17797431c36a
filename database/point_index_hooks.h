#pragma once
// What the point and line stores tell the point index (database/point_index.h)
// on every write, so that its searches stay exact. Nothing is told while no
// index is built: loading a drawing costs no more than before.

namespace yv::point_index {
// True while an index is built.
extern bool watching;
// Point n's coordinates were written.
void pointWritten(int n);
// Line n's point pair was written.
void linePointsWritten(int n);
// The point store was made afresh or freed: the index is dropped and built
// again at its next search.
void storesRemade();
}  // namespace yv::point_index
