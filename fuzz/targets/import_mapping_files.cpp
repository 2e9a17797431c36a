// A file given in turn as each of the import's settings files: as
// dxflayer.ini into the layer map (small and full capacities), as
// dxfblock.ini and dxfltyp7.ini into their maps, and as dxf.ini into the
// [DefaultsIn] settings and the colour and pen maps, which are then
// written back into it.
#include "exchange/import_ini.h"
#include "exchange/import_layer_map.h"
#include "exchange/import_maps.h"
#include "exchange/import_mapping_files.h"
#include "exchange/import_settings.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Dxf_Ini_Found = {};
  Dxf_Ini_Found.lookedFor = 1;
  Dxf_Ini_Found.layerIniPath = yv::fuzz::writeScratchFile("dxflayer.ini", data, size);
  Dxf_Ini_Found.layerIni = 1;
  int count = 0, unmapped = 0, status = 0;
  for (int capacity : {4, 1024}) Read_Layer_Map(count, capacity, unmapped, status);
  Dxf_Ini_Found.blockIniPath = yv::fuzz::writeScratchFile("dxfblock.ini", data, size);
  Dxf_Ini_Found.blockIni = 1;
  rdwg_read_block_map(status);
  Dxf_Ini_Found.ltypeIniPath = yv::fuzz::writeScratchFile("dxfltyp7.ini", data, size);
  Dxf_Ini_Found.ltypeIni = 1;
  rdwg_read_ltype_map(status);
  Dxf_Ini_Found.dxfIniPath = yv::fuzz::writeScratchFile("dxf.ini", data, size);
  Dxf_Ini_Found.dxfIni = 1;
  Read_Dxf_Defaults_In();
  Map_Colors_In(Dxf_Pen_Map);
  Map_Pens_In(Dxf_Pen_Map);
  Write_Dxf_Defaults_In();
  Dxf_Layer_Map = {};
  Dxf_Block_Map = {};
  Dxf_Ltype_Map = {};
  return 0;
}
