/*
 * Defines the single shared instance of the per-layer integer table.
 */
#include "database/layer_values.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Layer_Value_Table_Record, Layer_Value_Table);
