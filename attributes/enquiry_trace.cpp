#include "base/engine_reset.h"
#include "attributes/start_switches.h"

namespace {
// Set once from the configuration at start; the point enquiry then also
// lists the entities that use the point.
int g_trace = 0;
YV_ENGINE_RESET_HOOK([] { g_trace = 0; });
}  // namespace

void Set_Enquiry_Trace(int on) { g_trace = on != 0 ? 1 : 0; }
int Enquiry_Trace_On() { return g_trace; }
