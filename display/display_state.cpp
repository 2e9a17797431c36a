#include "display/display_state.h"

#include <vector>

#include "base/engine_reset.h"
#include "base/pending.h"

YV_ENGINE_RECORD(Display_State_Record, Display_State, 0, 0, 0, -99999, 0, 0);

// The display list is not built yet: nothing is recorded.
void Record_Display_Item(int /*item*/, int /*value*/) { YV_PENDING(); }
// The picture is not drawn anywhere yet.

namespace {
std::vector<yv::Display_Item> g_items;
YV_ENGINE_RESET_HOOK([] { g_items.clear(); });
constexpr std::size_t kKeptItems = 100000;
}  // namespace

std::vector<yv::Display_Item>& yv::recordedDisplayItems() { return g_items; }

// Pending: the display list is not built yet; the last items are kept in
// memory.
void Record_Display_Item(int code, double a, double b, double c) {
  YV_PENDING();
  if (g_items.size() < kKeptItems) g_items.push_back({code, a, b, c});
}
