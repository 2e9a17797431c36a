#include "base/pending.h"
#include "database/entity_picking.h"

// Pending: curves cannot be picked yet; the pick ends with nothing found.
void Pick_Curve(int& found, double& /*x*/, double& /*y*/, double& /*z*/, int& mode) {
  YV_PENDING();
  found = 0;
  mode = 4;
}

void Pick_Curve_Echo(int& found, int& status) {
  YV_PENDING();
  found = 0;
  status = 4;
}
