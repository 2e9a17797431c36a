#include "base/engine_reset.h"
#include "exchange/dxf_import_state.h"

// The engine side's records of an import, back at their defaults on an
// engine reset.
YV_ENGINE_RECORD(Dxf_Last_Entity_Record, Last_Entity);
YV_ENGINE_RECORD(Dxf_Import_State_Record, Dxf_Import_State);
