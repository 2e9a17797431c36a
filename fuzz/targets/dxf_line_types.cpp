// A DXF file's line-type table as the import's table pass takes it: every
// line type (its dash lengths, texts and shapes) made a line type of the
// program, then every name resolved to its style code.
#include <string>

#include "exchange/dwg_kit_frame.h"
#include "exchange/import_header_state.h"
#include "exchange/import_ltypes.h"
#include "exchange/import_units.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startFromClearedDrawing();
  if (!dwg_kit_started()) dwg_kit_start(0);
  adDrawing* dwg = adDrawingLoadBytes(std::string(reinterpret_cast<const char*>(data), size));
  if (!dwg) return 0;
  Dwg_Handle_Table.drawing = dwg;
  rdwg_ltype_reset();
  Dwg_Header_State.ltScale = 1.0;
  rdwg_import_ltypes();
  adLtypeRewind(dwg);
  adLtype ltype;
  while (adLtypeNext(dwg, &ltype)) {
    std::string name = ltype.name;
    rdwg_ltype_code(name);
  }
  rdwg_ltype_reset();
  adCloseFile(dwg);
  Dwg_Handle_Table.drawing = nullptr;
  return 0;
}
