#include "base/pending.h"
#include "exchange/export_dimensions.h"

// Pending: the dimension export is not built yet; no mark blocks, and
// dimensions are drawn as plain geometry through the output hooks.
void wdwg_dim_setup(int& status) {
  YV_PENDING();
  status = 0;
}
void wdwg_dim_free() { YV_PENDING(); }
void Write_Dimension_Mark_Blocks() { YV_PENDING(); }
