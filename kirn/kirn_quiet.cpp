/*
 * Defines the quiet flag, which starts at 0, not quiet.
 */
#include "kirn/kirn_quiet.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(int, Kirn_Quiet_Flag, 0);
