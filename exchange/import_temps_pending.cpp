#include "base/pending.h"
#include "exchange/import_file.h"
#include "exchange/import_open.h"

// The external-reference bookkeeping of the readers comes with their own
// kind; the kit converts nothing, so no work files are left to delete. What
// is here: the conversion counter back to 0.
void rdwg_clear_temps() {
  YV_PENDING();
  Dwg_Import_Paths.conversions = 0;
}
