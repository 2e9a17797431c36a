// The table pass after the layers: dimension styles, registered
// applications, the *ACTIVE viewport and the object scan (image
// definitions, frame flags and layouts), in that order.
#include "exchange/block_definitions.h"
#include "exchange/dimension_styles.h"
#include "exchange/import_layers_table.h"
#include "exchange/import_readers.h"
#include "exchange/raster_entities.h"

void rdwg_read_other_tables() {
  int status = 0;
  rdwg_read_dimstyles(status);
  rdwg_scan_regapps();
  rdwg_read_active_view(status);
  rdwg_scan_objects();
}
