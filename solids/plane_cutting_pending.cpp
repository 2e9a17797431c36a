#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/plane_tools.h"

// Pending: imprinting a curve into planes is not built yet; its entry of
// Surface > Options says so on the message line.
void Imprint_Curve_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Surface > Options", 5);
}
