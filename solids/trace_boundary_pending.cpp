#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/trace_boundary.h"

// Pending: the walk along lines, arcs and curves is not built. The user is
// told on the message line that the menu item (item 12 of the Surface or
// the Curve menu's group) is not available; nothing is stored.
void Trace_Boundary_Command(int& /*subItem*/, int& mode) {
  YV_PENDING();
  constexpr int kTraceItem = 12;
  Show_Command_Not_Available(mode == yv::trace_boundary::kPlaneMode ? "Surface" : "Curve",
                             kTraceItem);
}
