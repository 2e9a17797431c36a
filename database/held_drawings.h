#pragma once
// Drawings held in memory for reference symbols.
#include <cstdint>

#include "database/paged_store.h"

namespace yv::held {
inline constexpr int kEntryBytes = 256, kPerPage = 16;
inline constexpr int kKeyChars = 256;
// Words 0-59 of an entry hold the first 240 characters of its key, four to
// a word (the whole key is kept in the key store beside the list).
inline constexpr int kKeyWords = 60;
inline constexpr int kReservedWord = 60, kDisplayListWord = 61, kRecordCountWord = 62,
                     kRecordCopyWord = 63;
// The record copy: 512-byte drawing-store records, 8 to a page; the display
// list: 32-byte items, 128 to a page.
inline constexpr int kCopyRecordBytes = 512, kCopyPerPage = 8;
inline constexpr int kListItemBytes = 32, kListPerPage = 128;
}  // namespace yv::held

// The list of held drawings (entries of 64 words: the packed key, a
// reserved word, the display-list store, the count of records held and the
// record-copy store) and, by entry number, the whole 256-character keys.
struct Held_Drawings_Record {
  Store_Handle list;
  int count;
  Store_Handle keys;
};
extern Held_Drawings_Record Held_Drawings;

// One held-drawing entry: 64 words, of which 61 and 63 hold store handles.
struct Held_Drawing_Entry {
  std::int32_t w[64];
};
Store_Handle Held_Entry_Store(const Held_Drawing_Entry& entry, int word);
void Set_Held_Entry_Store(Held_Drawing_Entry& entry, int word, Store_Handle store);

// Drops held drawing n's display list (its record copy stays, so the next
// draw reads the copy and records afresh); n out of range (0) frees every
// entry with its stores and rebuilds an empty list.
void Release_Held_Drawing(int n);
