#pragma once
// The import's point store: points given as x, y, z become drawing points,
// a point that lies on one stored shortly before (within the import's
// tolerance in x, y and z) reuses it.

// Stores count points (3 x count doubles) and gives their numbers; status 1
// when no point number is left. reach: how far back the search looks when
// the double-point check is off (at least 100).
void Dxf_Store_Points(const double* points, int* numbers, int count, int& status, int reach);

namespace yv {
// The first point number the coincidence search looks at for the reach.
int dxfPointSearchStart(int reach);
// Forgets the index of the stored points (a new read begins).
void dxfForgetPointIndex();
}  // namespace yv
