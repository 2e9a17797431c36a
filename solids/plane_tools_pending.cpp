#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/plane_tools.h"

// Pending: none of these tools is built yet. Each tells the user on the
// message line that its entry of Surface > Options is not available.
namespace {
void notAvailable(int entry) { Show_Command_Not_Available("Surface > Options", entry); }
}  // namespace

void Lift_From_Attribute_Command() {
  YV_PENDING();
  notAvailable(8);
}
void Unfold_Plane_Command() {
  YV_PENDING();
  notAvailable(9);
}
void Place_Hit_Points(int) {
  YV_PENDING();
  notAvailable(12);
}
void Flip_Point_Through_Line_End() {
  YV_PENDING();
  notAvailable(13);
}
void Place_Attach_Points(int) {
  YV_PENDING();
  notAvailable(14);
}
void Lay_Sheets_Command(int&, double&) {
  YV_PENDING();
  notAvailable(16);
}
