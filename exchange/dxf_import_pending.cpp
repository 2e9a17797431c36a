#include "base/engine_reset.h"
#include "base/pending.h"
#include "exchange/dxf_import.h"

namespace {
int g_calls = 0;
YV_ENGINE_RESET_HOOK([] { g_calls = 0; });
}  // namespace

// Pending: the import is not built yet; nothing is read.
void YVRDXF(int&, int&, int& status, int& count) {
  YV_PENDING();
  ++g_calls;
  status = 1;
  count = 0;
}

namespace yv {
int dxfImportCalls() { return g_calls; }
}  // namespace yv
