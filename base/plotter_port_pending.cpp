#include "base/engine_reset.h"
#include "base/pending.h"
#include "base/system_services.h"

// The plotter port is opened by the plotter output, which is not built yet:
// it is never open, so there is nothing to close.
void close_plotter_port() { YV_PENDING(); }

namespace {
int g_protocol = 1;
YV_ENGINE_RESET_HOOK([] { g_protocol = 1; });
}  // namespace

// Kept for the port opener of the plotter output.
void Set_Plotter_Protocol(int word) {
  YV_PENDING();
  g_protocol = word < 0 ? 1 : word;
}
int plotterProtocol() { return g_protocol; }
