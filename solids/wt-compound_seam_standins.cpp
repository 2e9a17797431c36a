// Stand-ins for the compound input until it joins.
#include "base/pending.h"
#include "console/command_not_available.h"
#include "solids/compound_input.h"

void Add_Compound_Surface() {
  YV_PENDING();
  Show_Command_Not_Available("Surface", 2);
}
void Kirn_Add_Sweep(int&, int&, int&, int&) { YV_PENDING(); }
void Radius_Point_From_Segment(int, int, double, double& x, double& y, double& z) {
  YV_PENDING();
  x = y = z = 0.0;
}
