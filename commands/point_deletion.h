#pragma once
// Deleting the points no entity uses any more.

// Mode -2 asks first (message 738); every mode other than 1 deletes the
// visible lines no longer than 0.001 and then every free point, as one undo
// step, and redraws the picture. Mode 1 (points picked one by one) is the
// point command group's.
void Delete_Points(int mode);

namespace yv::point_deletion {
// The same inside an undo step the caller opened (mode -2 asks first).
void deleteUnused(int mode);
}  // namespace yv::point_deletion
