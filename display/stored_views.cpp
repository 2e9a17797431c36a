/*
 * Keeps two fixed tables, views and local axes, in which a name that is not blank is the one sign
 * that a slot is in use. A view can therefore be dropped by blanking its name; its other data
 * stays until packing clears it. Packing renumbers views, so slot numbers taken earlier, such as
 * those from namedStoredViews, may then be out of date.
 */
#include "display/stored_views.h"

#include "base/engine_reset.h"

#include <algorithm>

namespace yv {
namespace {
void setIdentity(double* m) {
  std::fill(m, m + kMatrixWords, 0.0);
  m[0] = m[5] = m[10] = m[15] = 1.0;
}
}  // namespace
}  // namespace yv

// Empty from the start: blank names (a zero name would count as a name).
YV_ENGINE_RECORD(Stored_View_Table_Record, Stored_View_Table, [] {
  Stored_View_Table_Record t{};
  for (auto& slot : t.slots) yv::clearStoredView(slot);
  return t;
}());
YV_ENGINE_RECORD(Stored_Axes_Names_Record, Stored_Axes_Names, [] {
  Stored_Axes_Names_Record t{};
  for (auto& n : t.names) n.clear();
  return t;
}());

namespace yv {

bool storedViewNamed(const Stored_View_Slot& slot) {
  return std::any_of(slot.name.chars, slot.name.chars + kStoredNameChars,
                     [](char c) { return c != ' ' && c != '\0'; });
}

void clearStoredView(Stored_View_Slot& slot) {
  slot = Stored_View_Slot{};
  slot.name.clear();
  slot.xScale = 1.0;
  setIdentity(slot.matrix);
}

int packStoredViews() {
  auto& t = Stored_View_Table;
  int count = 0;
  for (int i = 1; i <= kStoredViewSlots; ++i) {
    if (!storedViewNamed(t.slots[i])) continue;
    ++count;
    if (count != i) {
      // The target is never ahead of the slot being read, so no unread view is overwritten. With
      // names in slots 2 and 5, slot 2 moves to 1, then 5 moves to the vacated 2, and the count is
      // 2.
      t.slots[count] = t.slots[i];
      clearStoredView(t.slots[i]);
    }
  }
  for (int i = count + 1; i <= kStoredViewSlots; ++i)
    if (!storedViewNamed(t.slots[i])) clearStoredView(t.slots[i]);
  t.count = count;
  return count;
}

std::vector<Named_Stored_View> namedStoredViews() {
  std::vector<Named_Stored_View> named;
  for (int i = 1; i <= kStoredViewSlots; ++i)
    if (storedViewNamed(Stored_View_Table.slots[i]))
      named.push_back({i, Stored_View_Table.slots[i].name.str()});
  return named;
}

void clearStoredViews() {
  Stored_View_Table.count = 0;
  for (int i = 0; i <= kStoredViewSlots; ++i) clearStoredView(Stored_View_Table.slots[i]);
}

void clearStoredAxes() {
  Stored_Axes_Names.highestSlot = 0;
  for (auto& n : Stored_Axes_Names.names) n.clear();
  for (auto& m : Local_Axes_State.storedAxes) setIdentity(m);
}

}  // namespace yv
