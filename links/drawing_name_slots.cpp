/*
 * Parks the folder of the shared Drawing_Store_Name record, with its two lengths, and later writes
 * it back, also into folderCopy. The slots live only in memory, and a second save to a slot
 * overwrites the first.
 */
#include "links/drawing_name_slots.h"

#include <array>
#include <string>

#include "console/drawing_store_name.h"

namespace {

constexpr int kSave = 1, kRestoreKeep = 3;

struct Name_Slot {
  std::string folder;
  int length = 0;
  int parentLength = 0;
  bool filled = false;
};
std::array<Name_Slot, yv::slots::kSlotCount + 1> g_slots;  // [1] to [6]

}  // namespace

void Keep_Drawing_Name(int code) {
  if (code == yv::slots::kEmptyAllSlots) {
    g_slots.fill(Name_Slot{});
    return;
  }
  // Code -5 would otherwise give slot 1 and action -5, which restores and releases.
  if (code < 0) return;
  const int n = code / 10 + 1, action = code % 10;
  if (n > yv::slots::kSlotCount) return;
  Name_Slot& slot = g_slots[static_cast<std::size_t>(n)];
  Drawing_Store_Name_Record& r = Drawing_Store_Name;
  if (action == kSave) {
    slot.folder = r.folder.str();
    slot.length = r.folderLength;
    slot.parentLength = r.parentLength;
    slot.filled = true;
    return;
  }
  // An empty slot leaves the current folder as it is.
  if (!slot.filled) return;
  r.folder.set(slot.folder);
  r.folderCopy.set(slot.folder);
  r.folderLength = slot.length;
  r.parentLength = slot.parentLength;
  // The slot restored is the one released (code 2 frees slot 1, 22 slot 3).
  if (action != kRestoreKeep) slot = Name_Slot{};
}

bool yv::drawingNameSlotFilled(int n) {
  return n >= 1 && n <= yv::slots::kSlotCount && g_slots[static_cast<std::size_t>(n)].filled;
}
