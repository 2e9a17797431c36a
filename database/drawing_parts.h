#pragma once
// The parts of loaded and saved drawings: a drawing read from a store takes
// its parts from the store's parts library into the working parts file, a
// drawing saved puts the parts its reference symbols use back.

// Mode -99: list 1 of the library, and no check of the drawings loaded.
void Copy_Parts_To_Temp(int mode);
// Called by the drawing writer with the used-parts collection on.
void Save_Drawing_Parts(int saveMode);
// Writes the working file's parts (all, or while collecting the used ones)
// into the library under the top-level drawing's entry.
void Copy_Temps_To_Part_Core(int saveMode);

namespace yv::parts {
// The names the drawing's reference symbols ("??NAME") use, upper-cased.
void collectUsedParts();
}  // namespace yv::parts
