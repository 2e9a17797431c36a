#include "base/pending.h"
#include "exchange/dwg_release.h"

// The DWG kit and import are not built yet: nothing was started or allocated.
void dwg_kit_stop() { YV_PENDING(); }
void dwg_free_style_buffers() { YV_PENDING(); }
void dwg_free_import_buffers() { YV_PENDING(); }
