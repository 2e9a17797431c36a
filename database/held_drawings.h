#pragma once
// Drawings held in memory for reference symbols.
#include <cstdint>

#include "base/fixed_text.h"
#include "database/paged_store.h"

namespace yv::held {
inline constexpr int kEntryBytes = 256, kPerPage = 16;
inline constexpr int kState60 = 60, kStoreWord = 61, kState62 = 62, kSecondStore = 63;
}  // namespace yv::held

// The list of held drawings (entries of 64 words; word 61 the handle of the
// store with the drawing's records, word 63 that of a second store) and
// the in-memory copy store of the drawing readers.
struct Held_Drawings_Record {
  Store_Handle list;
  int count;
  Store_Handle copyStore;
  int further[2];
  yv::FixedChars<256> name;
};
extern Held_Drawings_Record Held_Drawings;

// One held-drawing entry: 64 words, of which 61 and 63 hold store handles.
struct Held_Drawing_Entry {
  std::int32_t w[64];
};
Store_Handle Held_Entry_Store(const Held_Drawing_Entry& entry, int word);
void Set_Held_Entry_Store(Held_Drawing_Entry& entry, int word, Store_Handle store);

// Frees held drawing n's store; n out of range (0) frees them all and
// rebuilds an empty list.
void Release_Held_Drawing(int n);
