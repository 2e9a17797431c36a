#include "base/engine_reset.h"
#include "console/cursor_digitiser.h"

// Pending: the digitiser input is not built yet; the flag stays clear.
YV_ENGINE_RECORD(Cursor_Digitiser_Block_Record, Cursor_Digitiser_Block);
