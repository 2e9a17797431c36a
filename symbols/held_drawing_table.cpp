/*
 * Looks up reference keys among the held drawings and makes the entry, new or found, the current
 * record for one instance. A lookup with use 1 sets the state and opens the entry's display list
 * when it has to be filled; Store_Held_Drawing_Entry then writes the stores and record count back
 * and closes that list. Two stores run in parallel under the same entry numbers: one holds the
 * packed key words and store handles, the other the whole key.
 */
#include "symbols/held_drawing_table.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "database/held_drawings.h"
#include "database/store_file.h"
#include "display/appear_symbols.h"
#include "display/display_state.h"
#include "symbols/symbol_instances.h"
#include "symbols/viewport_clip.h"

using namespace yv;

namespace {

Held_Drawing_Current_Record& H = Held_Drawing_Current;

// The key as the table keeps it: a drawing shown in a viewport is held
// apart from the same drawing shown unclipped, by the number of the
// clipping symbol; upper case, blank-filled to 256 characters.
std::string heldKey(std::string_view key) {
  std::string k(key.substr(0, std::min<std::size_t>(key.size(), held::kKeyChars)));
  if (Viewport_Clip_State.clipDepth != 0) {
    // Trimmed first, so that a blank-padded "part" clipped by symbol 12 ends up as "PART_12" and
    // not with the number behind the padding.
    k = std::string(trimmedRight(k)) + "_" + std::to_string(Viewport_Clip_State.clipSymbolNumber);
  }
  for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  k.resize(held::kKeyChars, ' ');
  return k;
}

void packKey(const std::string& key, Held_Drawing_Entry& e) {
  for (int w = 0; w < held::kKeyWords; ++w)
    e.w[w] = store::textWord(std::string_view(key).substr(static_cast<std::size_t>(4 * w), 4));
}

std::string keyOf(int n) {
  char chars[held::kKeyChars];
  Get_Store_Record(Held_Drawings.keys, n, chars);
  return std::string(chars, held::kKeyChars);
}

// The first entry whose whole key is key, 0 when none. The packed words
// reject most entries before the whole key is compared.
int searchEntries(const std::string& key) {
  Held_Drawing_Entry packed{}, e{};
  packKey(key, packed);
  for (int n = 1; n <= Held_Drawings.count; ++n) {
    Get_Store_Record(Held_Drawings.list, n, e.w);
    if (std::memcmp(e.w, packed.w, sizeof(std::int32_t) * held::kKeyWords) != 0) continue;
    if (keyOf(n) == key) return n;
  }
  return 0;
}

void remember(const std::string& key, int n) {
  H.lastKey.set(key);
  H.lastEntry = n;
}

Store_Handle newStore(int recordBytes, int perPage) {
  Store_Handle s = nullptr;
  int status = 0;
  Create_Store(s, recordBytes, perPage, status);
  return s;
}

// The entry's display list becomes the open list, empty.
void openEntryList() {
  Display_List_State.items = H.displayList;
  Display_List_State.count = 0;
  H.itemCount = 0;
}

// A list of an entry left open by a lookup whose instance never ended is
// closed before another entry becomes current.
void closeEntryList() {
  if (Display_List_State.items != nullptr && Display_List_State.items == H.displayList) {
    Display_List_State.items = nullptr;
    Display_List_State.count = 0;
  }
}

void appendEntry(const std::string& key) {
  const int n = Held_Drawings.count + 1;
  Held_Drawing_Entry e{};
  packKey(key, e);
  // Clears the handles and counts of the previous entry; the remembered last key is carried over.
  H = Held_Drawing_Current_Record{H.state, n, H.lastKey, H.lastEntry};
  H.recordCopy = newStore(held::kCopyRecordBytes, held::kCopyPerPage);
  H.displayList = newStore(held::kListItemBytes, held::kListPerPage);
  Set_Held_Entry_Store(e, held::kRecordCopyWord, H.recordCopy);
  Set_Held_Entry_Store(e, held::kDisplayListWord, H.displayList);
  Put_Store_Record(Held_Drawings.list, n, e.w);
  Put_Store_Record(Held_Drawings.keys, n, key.data());
  // Raised only after both records are written, because a search reads the entries up to this
  // count.
  Held_Drawings.count = n;
  H.state = held_state::kNew;
  remember(key, n);
  openEntryList();
}

void takeFound(int n) {
  Held_Drawing_Entry e{};
  Get_Store_Record(Held_Drawings.list, n, e.w);
  H.state = held_state::kFoundWithList;
  H.entry = n;
  H.recordCount = 0;
  H.heldRecords = e.w[held::kRecordCountWord];
  H.recordCopy = Held_Entry_Store(e, held::kRecordCopyWord);
  H.displayList = Held_Entry_Store(e, held::kDisplayListWord);
  H.reserved = e.w[held::kReservedWord];
  // An entry with a display list is ready for replay. One without gets an empty list, written back
  // at once, and is recorded while its records come from the copy.
  if (H.displayList != nullptr) return;
  H.displayList = newStore(held::kListItemBytes, held::kListPerPage);
  Set_Held_Entry_Store(e, held::kDisplayListWord, H.displayList);
  Put_Store_Record(Held_Drawings.list, n, e.w);
  H.state = held_state::kFoundWithoutList;
  openEntryList();
}

}  // namespace

void Find_Held_Drawing(std::string_view key, int& index, int use) {
  index = 0;
  // In a symbol draw mode or under an appear style the table is bypassed, even for a plain query
  // with use 0.
  if (Display_State.symbolDrawMode != 0 || Appear_State.styleWord != appear::kNoStyle) {
    H.state = held_state::kNone;
    return;
  }
  const std::string k = heldKey(key);
  if (Held_Drawings.list == nullptr || Held_Drawings.keys == nullptr) Release_Held_Drawing(0);
  int found = 0;
  if (use != 0) {
    // A nested reference gets no entry of its own; the current entry number and the open list stay
    // as they are.
    if (Refsym_Nested()) {
      H.state = held_state::kNone;
      return;
    }
    // Drawing the same reference again skips the search. The range test drops a remembered number
    // that the table no longer reaches.
    if (Held_Drawings.count > 0 && H.lastEntry >= 1 && H.lastEntry <= Held_Drawings.count &&
        H.lastKey.view() == k)
      found = H.lastEntry;
  }
  if (found == 0) found = searchEntries(k);
  if (use == 0) {
    index = found;
    return;
  }
  // Must run before the current record changes, since the list to close is recognised by
  // H.displayList.
  closeEntryList();
  if (found == 0) {
    appendEntry(k);
    return;
  }
  remember(k, found);
  takeFound(found);
  // With use 1 this is only a found flag; the entry number is in H.entry. A newly added key leaves
  // index at 0.
  index = 1;
}

void Store_Held_Drawing_Entry() {
  // Only the two recording states write the entry back; after a replay or a bypass there is just
  // the list to close.
  const bool recorded = H.state == held_state::kNew || H.state == held_state::kFoundWithoutList;
  if (recorded && H.entry >= 1 && H.entry <= Held_Drawings.count) {
    Held_Drawing_Entry e{};
    Get_Store_Record(Held_Drawings.list, H.entry, e.w);
    Set_Held_Entry_Store(e, held::kDisplayListWord, H.displayList);
    Set_Held_Entry_Store(e, held::kRecordCopyWord, H.recordCopy);
    e.w[held::kRecordCountWord] = H.recordCount;
    Put_Store_Record(Held_Drawings.list, H.entry, e.w);
    // Taken before closeEntryList sets the count to 0.
    if (Display_List_State.items == H.displayList) H.itemCount = Display_List_State.count;
  }
  closeEntryList();
}
