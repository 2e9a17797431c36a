#include "base/engine_reset.h"
#include "base/pending.h"
#include "shell/home_page.h"

namespace {
int g_calls = 0, g_mode = 0;
YV_ENGINE_RESET_HOOK([] { g_calls = g_mode = 0; });
}  // namespace

// The presentation settings are not built yet: no home page is set, so
// nothing opens.
void Go_To_Home_Page(int mode, int /*quiet*/) {
  YV_PENDING();
  ++g_calls;
  g_mode = mode;
}
int yv::homePageCalls() { return g_calls; }
int yv::lastHomePageMode() { return g_mode; }
