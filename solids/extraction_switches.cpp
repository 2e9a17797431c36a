/*
 * Defines the one switches record that its header declares extern.
 */
#include "solids/extraction_switches.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Extraction_Switches_Record, Extraction_Switches);
