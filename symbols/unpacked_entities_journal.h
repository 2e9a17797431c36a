#pragma once
// The entities an unpacked reference symbol's drawing brings into the
// drawing, journalled as new.
#include "files/drawing_mark.h"

namespace yv::unpack {
// Journals every entity numbered above the mark as created, points first,
// so that the undo of the unpacking's step takes them away again (the
// drawing reader itself reads with the journal off).
void journalEntitiesSince(const Drawing_Mark_Record& mark);
}  // namespace yv::unpack
