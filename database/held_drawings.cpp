#include "database/held_drawings.h"

#include "base/engine_reset.h"
#include "display/display_state.h"
#include "symbols/held_drawing_table.h"

#include <vector>

using namespace yv;

YV_ENGINE_RECORD(Held_Drawings_Record, Held_Drawings, nullptr, 0, nullptr);

namespace {
// Entry words hold a slot of this table: a handle is wider than a word.
std::vector<Store_Handle>& handleSlots() {
  static std::vector<Store_Handle> slots(1, nullptr);
  return slots;
}

// The engine reset frees every store: the slots named stores of before.
void forgetSlots() { handleSlots().assign(1, nullptr); }
YV_ENGINE_RESET_HOOK(forgetSlots);

Store_Handle& slotOf(int slot) {
  static Store_Handle none = nullptr;
  auto& slots = handleSlots();
  if (slot < 1 || slot >= static_cast<int>(slots.size())) {
    none = nullptr;
    return none;
  }
  return slots[static_cast<std::size_t>(slot)];
}

// Frees the store of word of entry e; a display list being recorded into
// is closed first, so that no item goes to a freed store.
void freeEntryStore(Held_Drawing_Entry& e, int word) {
  Store_Handle& h = slotOf(e.w[word]);
  if (h != nullptr && Display_List_State.items == h) {
    Display_List_State.items = nullptr;
    Display_List_State.count = 0;
  }
  Free_Store(h);
  e.w[word] = 0;
}

void freeEntryStores(Held_Drawing_Entry& e) {
  for (int word : {held::kDisplayListWord, held::kRecordCopyWord}) freeEntryStore(e, word);
}
}  // namespace

Store_Handle Held_Entry_Store(const Held_Drawing_Entry& entry, int word) {
  return slotOf(entry.w[word]);
}

void Set_Held_Entry_Store(Held_Drawing_Entry& entry, int word, Store_Handle store) {
  auto& slots = handleSlots();
  int slot = entry.w[word];
  if (slot < 1 || slot >= static_cast<int>(slots.size())) {
    slot = 0;
    for (std::size_t i = 1; i < slots.size(); ++i) {
      if (slots[i] == nullptr) {
        slot = static_cast<int>(i);
        break;
      }
    }
    if (slot == 0) {
      slots.push_back(nullptr);
      slot = static_cast<int>(slots.size()) - 1;
    }
  }
  slots[static_cast<std::size_t>(slot)] = store;
  entry.w[word] = store == nullptr ? 0 : slot;
}

void Release_Held_Drawing(int n) {
  Held_Drawing_Entry e{};
  if (Held_Drawings.list != nullptr && n >= 1 && n <= Held_Drawings.count) {
    Get_Store_Record(Held_Drawings.list, n, e.w);
    e.w[held::kReservedWord] = 0;
    if (Held_Entry_Store(e, held::kDisplayListWord) == Held_Drawing_Current.displayList)
      Held_Drawing_Current.displayList = nullptr;
    freeEntryStore(e, held::kDisplayListWord);
    Put_Store_Record(Held_Drawings.list, n, e.w);
    return;
  }
  if (Held_Drawings.list != nullptr) {
    for (int i = 1; i <= Held_Drawings.count; ++i) {
      Get_Store_Record(Held_Drawings.list, i, e.w);
      freeEntryStores(e);
    }
    Free_Store(Held_Drawings.list);
  }
  Free_Store(Held_Drawings.keys);
  Held_Drawings.count = 0;
  // The remembered lookup named an entry of the old list.
  Held_Drawing_Current = Held_Drawing_Current_Record{};
  int status = 0;
  Create_Store(Held_Drawings.list, held::kEntryBytes, held::kPerPage, status);
  Create_Store(Held_Drawings.keys, held::kKeyChars, held::kPerPage, status);
}
