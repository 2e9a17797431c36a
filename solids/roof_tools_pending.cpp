#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/plane_tools.h"

// Pending: roofs from borders are not built yet; the entry of Surface >
// Options says so on the message line.
void Roof_Command(int&, int*, double*, double&, int&) {
  YV_PENDING();
  Show_Command_Not_Available("Surface > Options", 15);
}
