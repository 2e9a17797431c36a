#include "base/pending.h"
#include "database/entity_picking.h"

// Pending: symbols cannot be picked yet; the pick ends with nothing found.
void Pick_Symbol(int& found, double& /*x*/, double& /*y*/, double& /*z*/, int& status,
                 int& confirmed, int /*subKind*/) {
  YV_PENDING();
  found = confirmed = 0;
  status = 4;
}
