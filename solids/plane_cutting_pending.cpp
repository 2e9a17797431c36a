#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/plane_tools.h"

// Pending: intersection lines, splitting and imprinting are not built yet;
// each entry of Surface > Options says so on the message line.
namespace {
void notAvailable(int entry) { Show_Command_Not_Available("Surface > Options", entry); }
}  // namespace

void Plane_Intersections_Command(int mode) {
  YV_PENDING();
  notAvailable(mode < 0 ? 1 : mode == 0 ? 2 : 4);
}
void Split_Plane_By_Line_Command() {
  YV_PENDING();
  notAvailable(3);
}
void Imprint_Curve_Command() {
  YV_PENDING();
  notAvailable(5);
}
