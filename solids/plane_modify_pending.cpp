#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/plane_modify.h"

// Pending: the Modify dialog is not built yet; it says so on the message line.
void Modify_Plane_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Surface > Modify", 1);
}
