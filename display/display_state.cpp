/*
 * Appends fixed 32-byte items to a paged store and reads them back by number. An open list is one
 * whose store handle is not null; the recording calls test that handle before they append, so they
 * can be called at any time. The count is both the number of items and the number of the newest.
 */
#include "display/display_state.h"

#include <cstring>
#include <vector>

#include "base/engine_reset.h"

using namespace yv;

YV_ENGINE_RECORD(Display_State_Record, Display_State, 0, 0, 0, -99999, 0, 0, 0);
YV_ENGINE_RECORD(Display_List_State_Record, Display_List_State, nullptr, 0, {0.0, 0.0, 0.0, 0.0});

namespace {
Display_List_State_Record& dl() { return Display_List_State; }

void storeNext(const void* record) {
  // The count goes up first because items are numbered from 1: the first record after opening is
  // stored as item 1.
  ++dl().count;
  Put_Rec32(dl().items, dl().count, record);
}
}  // namespace

void Record_Display_Item(int code, double x, double y, double z) {
  const double item[4] = {static_cast<double>(code), x, y, z};
  // Done before the test below, so the last item is also updated with no list open or with the
  // code that is never stored.
  std::memcpy(dl().lastItem, item, sizeof item);
  if (dl().items == nullptr || code == display_list::kUpdateLastOnly) return;
  storeNext(item);
}

void Record_Display_Item(int item, int value) { Record_Display_Item(item, value, 0.0, 0.0); }

void Record_Display_Record(const void* record) {
  if (dl().items != nullptr) storeNext(record);
}

Display_Item yv::displayListItem(int n) {
  double item[4] = {0.0, 0.0, 0.0, 0.0};
  if (n >= 1 && n <= dl().count) Get_Rec32(dl().items, n, item);
  return {static_cast<int>(item[0]), item[1], item[2], item[3]};
}

std::vector<Display_Item> yv::displayListItems() {
  std::vector<Display_Item> items;
  items.reserve(static_cast<std::size_t>(dl().count));
  for (int n = 1; n <= dl().count; ++n) items.push_back(displayListItem(n));
  return items;
}

bool yv::openDisplayList() {
  int status = 0;
  Store_Handle store = nullptr;
  Create_Store(store, display_list::kItemBytes, kRec32PerPage, status);
  if (store == nullptr) return false;
  // Reached only once the store exists, so a failure leaves the previous handle and count
  // untouched.
  dl().items = store;
  dl().count = 0;
  return true;
}

void yv::closeDisplayList() {
  Free_Store(dl().items);
  dl().items = nullptr;
  dl().count = 0;
}
