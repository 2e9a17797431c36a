#include "base/engine_reset.h"
#include "base/pending.h"
#include "exchange/import_ini.h"

// dxf.ini and the mapping files are read once the settings files are built:
// until then none is found, every key gives its default and the maps
// stay empty; the options dialog's values in memory are the settings.
YV_ENGINE_RECORD(Dxf_Ini_Found_Record, Dxf_Ini_Found);

std::optional<std::string> dxf_ini_value(const std::string&, const std::string&) {
  YV_PENDING();
  return std::nullopt;
}

void Read_Dxf_Defaults_In() { YV_PENDING(); }

void Write_Dxf_Defaults_In() { YV_PENDING(); }

void rdwg_read_block_map(int& status) {
  YV_PENDING();
  status = 0;
}

void rdwg_read_ltype_map(int& status) {
  YV_PENDING();
  status = 0;
}

void Read_Layer_Map(int& count, int, int& unmapped, int& status) {
  YV_PENDING();
  count = 0;
  unmapped = 0;
  status = 0;
}

void dxf_ini_find_all() {
  YV_PENDING();
  Dxf_Ini_Found = {};
}
