/*
 * Defines the shared run state, which starts as not running.
 */
#include "kirn/kirn_running.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Kirn_Run_State_Record, Kirn_Run_State);
