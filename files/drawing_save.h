#pragma once
// Saving the sub-drawing into an entry of a drawing store (or a part file):
// the store and entry chosen, duplicates removed, a drawing held as a
// reference refused, then the chain written by the full or compact writer.

#include <string>

namespace yv::save {
// Save modes: up to 10 the store and entry are chosen here; 21 to 99 the
// compact layout.
inline constexpr int kLastChosenMode = 10, kFirstCompactMode = 21, kLastCompactMode = 99;
// Overwrite word: 0 asks for the store, 1 keeps the open store, 2 also
// takes the entry of the current name without the directory dialog.
inline constexpr int kAskStore = 0, kKeepStore = 1, kSameEntry = 2;
inline constexpr int kHeldAsReference = 3682;
}  // namespace yv::save

// err 0 saved, 1 not saved (the drawing's names as they were).
void Save_Drawing(int& mode, int& overwrite, int& err);

namespace yv::save {
// True when "file|drawing" is the drawing held in memory as a reference.
bool heldAsReference(const std::string& key);
}  // namespace yv::save
