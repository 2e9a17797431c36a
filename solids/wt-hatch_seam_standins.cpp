// Stand-ins for the hatching and fill settings commands until they join.
#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/surface_attributes.h"

void Hatch_Pattern_Command(int) {
  YV_PENDING();
  // The pattern and multiplier commands share number 9 and the two fill commands share 10.
  Show_Command_Not_Available("Surface", 9);
}
void Hatch_Multiplier_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Surface", 9);
}
void Solid_Fill_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Surface", 10);
}
void Symbol_Fill_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Surface", 10);
}
void Hatch_Angle_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Surface > Options", 11);
}
// Neither argument is written, so both keep the values the caller put in.
void Set_Plane_Hatch_Angle(int&, double&) { YV_PENDING(); }
// The answer is 0 without a look at any text scale.
void Text_Scale_Is_Unity(int& result) {
  YV_PENDING();
  result = 0;
}
