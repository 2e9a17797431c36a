#include "exchange/import_state.h"

#include "base/engine_reset.h"

// Set by the import when it is built; no import runs yet.
YV_ENGINE_RECORD(int, Import_Running_Flag, 0);
