#include "base/pending.h"
#include "database/nearest_entities.h"

// Pending: the curve search is not built yet; no curve is found.
void Find_Nearest_Curve(int& found, double& /*x*/, double& /*y*/, double& /*z*/, int& mode) {
  YV_PENDING();
  found = 0;
  mode = 1;
}
