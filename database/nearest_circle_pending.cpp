#include "base/pending.h"
#include "database/entity_picking.h"

// Pending: the circle search is not built yet; no circle is found.
void Find_Nearest_Circle(int& found, int& mode, double& /*x*/, double& /*y*/, double& /*z*/) {
  YV_PENDING();
  found = 0;
  mode = 1;
}
