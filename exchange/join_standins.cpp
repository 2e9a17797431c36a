// Stand-ins of the export's table steps until they are joined in.
#include "base/pending.h"
#include "exchange/export_tables.h"

void Export_Layout_Viewports() { YV_PENDING(); }
int Boundary_Curve_Index(int) {
  YV_PENDING();
  return 0;
}
