/*
 * Names the export's exchange and output state records to YV_ENGINE_RECORD.
 */
#include "base/engine_reset.h"
#include "exchange/dxf_export.h"

YV_ENGINE_RECORD(Dxf_Exchange_State_Record, Dxf_Exchange_State);
YV_ENGINE_RECORD(Dxf_Output_State_Record, Dxf_Output_State);
