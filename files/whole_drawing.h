#pragma once
// Operations on the whole drawing in memory.

// Moves every point and entity record by minus (dx, dy, dz) and turns it by
// a (radians, counter-clockwise about z through the origin): mode 0 or above
// subtracts the translation first, below 0 after turning. Any mode but 0
// journals the change (803 with dx, dy, dz, r4, r5, a; r4 and r5 are only
// carried into the record).
void Transform_Whole_Drawing(double dx, double dy, double dz, double r4, double r5, double a, int mode);

namespace yv {
inline constexpr int kWholeDrawingJournalCode = 803;
}
