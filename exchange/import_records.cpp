#include "base/engine_reset.h"
#include "exchange/import_layer_table.h"
#include "exchange/import_names.h"
#include "exchange/import_settings.h"

// The records an import shares between its reading and its engine side,
// each back at its defaults on an engine reset.
YV_ENGINE_RECORD(Dxf_Import_Settings_Record, Dxf_Import_Settings);
YV_ENGINE_RECORD(Dxf_Pen_Map_Record, Dxf_Pen_Map);
YV_ENGINE_RECORD(Dwg_Import_Layer_Table_Record, Dwg_Import_Layer_Table);
YV_ENGINE_RECORD(Dxf_Import_Names_Record, Dxf_Import_Names);
