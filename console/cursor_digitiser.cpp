#include "console/cursor_digitiser.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Cursor_Digitiser_Block_Record, Cursor_Digitiser_Block);
