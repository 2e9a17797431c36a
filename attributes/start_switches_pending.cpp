#include "attributes/start_switches.h"
#include "base/engine_reset.h"
#include "base/pending.h"

namespace {
int g_trace = 0;
YV_ENGINE_RESET_HOOK([] { g_trace = 0; });
}  // namespace

// The enquiry commands are not built yet: the switch is only kept.
void Set_Enquiry_Trace(int on) {
  YV_PENDING();
  g_trace = on != 0 ? 1 : 0;
}
int Enquiry_Trace_On() { return g_trace; }

// No variables are kept yet.
void Clear_Variable_Table() { YV_PENDING(); }
