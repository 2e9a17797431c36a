#include "base/pending.h"
#include "database/nearest_entities.h"

// Pending: the plane search is not built yet; no plane is found.
void Find_Nearest_Plane(int& found, double& /*x*/, double& /*y*/, double& /*z*/, int& mode) {
  YV_PENDING();
  found = 0;
  mode = 1;
}
