// Stand-ins for the plane attribute, normal, visibility and texture
// commands until they join.
#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/surface_attributes.h"

void Change_Surface_Attributes_Command(int) {
  YV_PENDING();
  Show_Command_Not_Available("Surface", 6);
}
void Change_Normal_Command(int) {
  YV_PENDING();
  Show_Command_Not_Available("Surface", 4);
}
void Change_Visibility_Command(int) {
  YV_PENDING();
  Show_Command_Not_Available("Surface", 11);
}
void Texture_Plane_Command() {
  YV_PENDING();
  Show_Command_Not_Available("Surface > Options", 10);
}
