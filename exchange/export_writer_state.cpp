// The entity writers' records and their reset.
#include "exchange/export_writer_state.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Export_Writer_State_Record, Export_Writer_State);
YV_ENGINE_RECORD(Open_Polyline_Record, Open_Polyline);
YV_ENGINE_RECORD(Mesh_Style_Record, Mesh_Style);
YV_ENGINE_RECORD(Pending_Xdata_Record, Pending_Xdata);

// Assigning fresh records brings back the member defaults, not plain zeros: layers return to 1 and
// the mesh line type to -1. Clip handles and waiting texts are dropped.
void wdwg_reset_writer_state() {
  Export_Writer_State = Export_Writer_State_Record{};
  Open_Polyline = Open_Polyline_Record{};
  Mesh_Style = Mesh_Style_Record{};
  Pending_Xdata = Pending_Xdata_Record{};
}
