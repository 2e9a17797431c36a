#pragma once
// Deleting the points no entity uses any more.

// Mode -2 asks first (message 738); every mode other than 1 deletes the
// visible lines no longer than 0.001 and then every free point, as one undo
// step, and redraws the picture. Mode 1 deletes points picked one by one
// with their entities.
void Delete_Points(int mode);

namespace yv::point_deletion {
// The same inside an undo step the caller opened (mode -2 asks first).
void deleteUnused(int mode);
// Mode 1: each picked point with every entity that uses it, one undo step
// a pick.
void deleteByPicks();
}  // namespace yv::point_deletion
