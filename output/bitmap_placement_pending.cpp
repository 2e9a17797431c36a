#include "base/engine_reset.h"
#include "base/pending.h"
#include "output/bitmap_placement.h"

YV_ENGINE_RECORD(Bitmap_Placement_Record, Bitmap_Placement);

namespace {
std::vector<yv::Bitmap_Placement_Call> g_calls;
}

// Pending: bitmap entities are not built yet. The request is kept; nothing
// is placed, which the status says.
void Place_Bitmap_Command(const std::string& name, int, int& status) {
  YV_PENDING();
  g_calls.push_back({name, Bitmap_Placement.stretchMode});
  status = 1;
}

namespace yv {
const std::vector<Bitmap_Placement_Call>& bitmapPlacementCalls() { return g_calls; }
void clearBitmapPlacementCalls() { g_calls.clear(); }
YV_ENGINE_RESET_HOOK(clearBitmapPlacementCalls);
}  // namespace yv
