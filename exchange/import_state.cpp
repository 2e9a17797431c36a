#include "exchange/import_state.h"

#include "base/engine_reset.h"

// Set by the import for as long as it runs.
YV_ENGINE_RECORD(int, Import_Running_Flag, 0);
