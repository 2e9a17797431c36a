#include "base/pending.h"
#include "database/nearest_entities.h"

// Pending: the symbol search is not built yet; no symbol is found.
void Find_Nearest_Symbol(int& found, double& /*x*/, double& /*y*/, double& /*z*/, int& /*mode*/,
                         int& confirmed, int /*subKind*/) {
  YV_PENDING();
  found = 0;
  confirmed = 0;
}
