#pragma once
// The held-drawing table: for every distinct reference a copy of the
// drawing-store records read the first time and the display list of what
// was drawn, so that later redraws neither open nor read the file.
#include <string_view>

#include "base/fixed_text.h"
#include "database/paged_store.h"

namespace yv::held_state {
inline constexpr int kNone = 0;               // nothing recorded or short-cut
inline constexpr int kNew = 1;                // read: copy the records, record the draw
inline constexpr int kFoundWithoutList = -1;  // read the records from the copy
inline constexpr int kFoundWithList = -2;     // replay the display list
}  // namespace yv::held_state

// The entry the last lookup made current.
struct Held_Drawing_Current_Record {
  int state = 0;  // Held_Drawing_State (yv::held_state)
  int entry = 0;  // its number, 0 none
  yv::FixedChars<256> lastKey;
  int lastEntry = 0;
  Store_Handle displayList = nullptr;
  int itemCount = 0;
  Store_Handle recordCopy = nullptr;
  int recordCount = 0;  // records appended (state 1) or taken (negative) so far
  int reserved = 0;
  int heldRecords = 0;  // records the copy held when the entry was found
};
extern Held_Drawing_Current_Record Held_Drawing_Current;

// Looks the key (a reference text) up. use 0: index = the entry holding it,
// 0 when none. use 1: makes its entry current (creating it when new) and
// sets the state; index 1 when found. With state 1 or -1 the entry's
// display list becomes the open list (Display_List_State) that recording
// fills.
void Find_Held_Drawing(std::string_view key, int& index, int use);
// Writes the current entry back with its display list, record count and
// record copy (the end of an instance that recorded with state 1 or -1),
// and closes its display list as the open list.
void Store_Held_Drawing_Entry();
