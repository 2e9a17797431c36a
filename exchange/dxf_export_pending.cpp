#include "base/pending.h"
#include "exchange/dxf_export.h"

Dxf_Exchange_State_Record Dxf_Exchange_State{};

// Pending: the export is not built yet.
void Dxf_Out_Line(double, double, double, double, double, double) { YV_PENDING(); }
