/*
 * Defines the shared Dimension_Defaults record that the header declares.
 */
#include "symbols/dimension_defaults.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Dimension_Defaults_Record, Dimension_Defaults);
