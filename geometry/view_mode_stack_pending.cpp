#include "base/engine_reset.h"
#include "base/pending.h"
#include "geometry/view_mode_stack.h"
#include "geometry/view_records.h"

namespace {
constexpr int kDepth = 8;
int g_modes[kDepth];
int g_depth = 0;
YV_ENGINE_RESET_HOOK([] { g_depth = 0; });
}  // namespace

// Pending: the view stack of the geometry kernel is not built yet; the
// current mode is kept on a small stack of its own.
void Push_View_Mode(int mode) {
  YV_PENDING();
  if (mode >= 0) {
    if (g_depth < kDepth) g_modes[g_depth] = View3D_State.currentMode;
    ++g_depth;
    View3D_State.currentMode = mode;
  } else if (g_depth > 0) {
    --g_depth;
    if (g_depth < kDepth) View3D_State.currentMode = g_modes[g_depth];
  }
}
