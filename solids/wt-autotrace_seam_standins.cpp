// Stand-ins for the automatic trace until it joins.
#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/closed_boundary_trace.h"

void Trace_Closed_Boundary(double, double, double, int&, int& status) {
  YV_PENDING();
  status = 1;
}
void Auto_Trace_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Surface", 12);
}
