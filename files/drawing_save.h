#pragma once
// Saving the sub-drawing into an entry of a drawing store (or a part file):
// the store and entry chosen, duplicates removed, a drawing held as a
// reference refused, then the chain written by the full or compact writer.

#include <string>

namespace yv::save {
// Overwrite word: 0 asks for the store, 1 keeps the open store, 2 also
// takes the entry of the current name without the directory dialog.
inline constexpr int kAskStore = 0, kKeepStore = 1, kSameEntry = 2;
inline constexpr int kHeldAsReference = 3682;
}  // namespace yv::save

// err 0 saved, 1 not saved (the drawing's names as they were). The save
// modes are those of writeOptionsForMode: for the modes that close the
// store, the store and entry are chosen here and become the drawing's names
// once written; the others write the file open on the store unit.
void Save_Drawing(int& mode, int& overwrite, int& err);

namespace yv::save {
// True when "file|drawing" is the drawing held in memory as a reference.
bool heldAsReference(const std::string& key);
}  // namespace yv::save
