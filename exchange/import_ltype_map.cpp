#include "base/engine_reset.h"
#include "exchange/import_ltypes.h"
#include "exchange/import_mapping_files.h"

YV_ENGINE_RECORD(Dxf_Block_Map_Record, Dxf_Block_Map);
YV_ENGINE_RECORD(Dxf_Ltype_Map_Record, Dxf_Ltype_Map);

void rdwg_map_yv_ltype(const std::string& name) {
  // A line type this program wrote under "$YV$" + its own name: mapped back
  // by that name. A full map takes no more entries.
  if (static_cast<int>(Dxf_Ltype_Map.entries.size()) >= Dxf_Ltype_Map_Record::kCapacity) return;
  Dxf_Ltype_Map_Entry e;
  e.name = name;
  e.secondName = name;
  e.styleCode = Dxf_Ltype_Map_Entry::kByName;
  Dxf_Ltype_Map.entries.push_back(e);
}
