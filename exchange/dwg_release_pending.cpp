#include "base/pending.h"
#include "exchange/dwg_release.h"

// The import's style buffers are not built yet: nothing was allocated.
void dwg_free_style_buffers() { YV_PENDING(); }
