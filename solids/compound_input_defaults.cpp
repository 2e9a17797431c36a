/*
 * Defines the shared record where cylinderInput keeps its last end answer.
 */
#include "solids/compound_input_defaults.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Compound_Input_Defaults_Record, Compound_Input_Defaults);
