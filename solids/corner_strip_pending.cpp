#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/plane_tools.h"

// Pending: the corner strip is not built yet; its entry of Surface >
// Options says so on the message line.
void Corner_Strip_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Surface > Options", 7);
}
