#pragma once
// Operations on the whole drawing in memory.

// Moves every point and entity record by minus (dx, dy, dz) and turns it by
// a (radians, counter-clockwise about z through the origin): mode 0 or above
// subtracts the translation first, below 0 after turning. Any mode but 0
// journals the change (803 with dx, dy, dz, r4, r5, a; r4 and r5 are only
// carried into the record) and computes the view window without the frame
// of the defined area. Entity extents move with a translation and are
// emptied by a turn; the drawing's two reference points move like points.
void Transform_Whole_Drawing(double dx, double dy, double dz, double r4, double r5, double a, int mode);
// An extents block {x max, x min, y max, y min, z max, z min} moved by minus
// (dx, dy, dz); emptied when a is not 0.
void Shift_Extents(double* block, double dx, double dy, double dz, double a);

namespace yv {
inline constexpr int kWholeDrawingJournalCode = 803;
}
namespace yv::whole_drawing {
inline constexpr int kReferencePoints = 2;  // counts reals 1-3 and 4-6
}
