#include "base/engine_reset.h"
#include "base/pending.h"
#include "exchange/dxf_export.h"

YV_ENGINE_RECORD(Dxf_Exchange_State_Record, Dxf_Exchange_State);
YV_ENGINE_RECORD(Dxf_Output_State_Record, Dxf_Output_State);

// Pending: the export is not built yet.
void Dxf_Out_Line(double, double, double, double, double, double) { YV_PENDING(); }
void Dxf_Out_Triangle(const double*, const double*, const double*) { YV_PENDING(); }
void Dxf_Out_3D_Segment(double, double, double, double, double, double, int) { YV_PENDING(); }
void End_Dxf_Polyline() { YV_PENDING(); }
void Dxf_Out_Arc_Point(double, double, double, int) { YV_PENDING(); }
void Dxf_Out_Arc(double) { YV_PENDING(); }
void Output_Is_Not_Screen(int& result) {
  YV_PENDING();
  result = 0;
}
