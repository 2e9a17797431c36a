#include "base/engine_reset.h"
#include "base/pending.h"
#include "exchange/dxf_export.h"

YV_ENGINE_RECORD(Dxf_Exchange_State_Record, Dxf_Exchange_State);
YV_ENGINE_RECORD(Dxf_Output_State_Record, Dxf_Output_State);

// Pending: the dimension export is not built yet.
void Dxf_Out_Triangle(const double*, const double*, const double*) { YV_PENDING(); }
