// A file given as the export's settings file dxf.ini: its [DefaultsOut],
// colour or pen map, [Linetypes] and [MapSymbolsOut] read into the settings
// of an export (the drawing of the export made for the text styles), then
// the options written back into it.
#include "bridge/dwg_kit.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Export_Settings.settingsPath = yv::fuzz::writeScratchFile("dxf.ini", data, size);
  Export_Settings.settingsFound = 1;
  Export_Settings.mapPensOut = 0;
  Dwg_Work_Buffers.drawing = adDrawingCreate(12);
  wdwg_reset_state();
  wdwg_read_defaults_out();
  Export_Settings.mapPensOut = 1;
  wdwg_read_defaults_out();
  wdwg_ltype_table();
  int status = 0, found = 0;
  wdwg_text_styles_init(status);
  for (const char* font : {"ROMAN", "ARIAL", ""}) wdwg_map_symbol_out(1, font, -1, found);
  wdwg_map_symbol_out(2, "ROMAN", 0, found);
  Export_Settings.started = 1;
  wdwg_save_defaults_out();
  adCloseFile(Dwg_Work_Buffers.drawing);
  Dwg_Work_Buffers.drawing = nullptr;
  return 0;
}
