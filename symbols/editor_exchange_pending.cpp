#include "base/pending.h"
#include "symbols/editor_exchange.h"

// The editor bridge is not built yet: no editor is started, none is told.
void Init_Editor_Bridge() { YV_PENDING(); }
void Close_Editor_Bridge() { YV_PENDING(); }
