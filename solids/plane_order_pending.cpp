#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/plane_order.h"

// Pending: the four Adjust items are not built yet; each says so on the
// message line.
namespace {
void notAvailable(int option) { Show_Command_Not_Available("Surface > Adjust", option); }
}  // namespace

void Adjust_Plane_Points() {
  YV_PENDING();
  notAvailable(1);
}
void Change_Pipe_Radius() {
  YV_PENDING();
  notAvailable(2);
}
void Swap_Plane_Order() {
  YV_PENDING();
  notAvailable(3);
}
void Plane_To_Top() {
  YV_PENDING();
  notAvailable(4);
}
void Swap_Plane_Numbers(int, int) { YV_PENDING(); }
