// A DXF file's viewports as the import's walk hands them out while paper
// space is translated: every VIEWPORT read (its values, frozen layers and
// layer sets), its attributes, and its clipping entity handed out as the
// next item and the walk put back where it was.
#include <string>

#include "exchange/dwg_kit_frame.h"
#include "exchange/import_item_state.h"
#include "exchange/import_items.h"
#include "exchange/import_layers_marks.h"
#include "exchange/import_session.h"
#include "exchange/import_settings.h"
#include "exchange/import_units.h"
#include "exchange/viewport_reader.h"
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"

namespace {
constexpr int kItemLimit = 20000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  yv::fuzz::startFromClearedDrawing();
  if (!dwg_kit_started()) dwg_kit_start(0);
  adDrawing* dwg = adDrawingLoadBytes(std::string(reinterpret_cast<const char*>(data), size));
  if (!dwg) return 0;
  Dwg_Handle_Table.drawing = dwg;
  Dxf_Import_Settings.paperSpaceEntities = 1;
  rdwg_items_reset(0);
  for (int i = 0; i < kItemLimit; ++i) {
    int item = 0, report = 0, block = 0, end = 0, status = 0;
    rdwg_read_item(item, report, block, end, status);
    if (item == ITYPE_ENDSEC || item == ITYPE_EOF || item == 0) break;
    if (item != ITYPE_VIEWPORT) continue;
    Rdwg_Viewport_Values v;
    if (rdwg_read_viewport(v) != 0) continue;
    int layer = 0, pen = 0, style = 0, width = 0, flags = 0;
    rdwg_viewport_attrs(layer, pen, style, width, flags);
    if ((flags & 2) == 0) continue;
    rdwg_viewport_clip(0);
    if (rdwg_viewport_clip_ready() == 0) continue;
    rdwg_read_item(item, report, block, end, status);  // the clipping entity
    rdwg_viewport_clip(1);
  }
  rdwg_free_layer_sets();
  Rdwg_Viewport_State = {};
  adCloseFile(dwg);
  Dwg_Handle_Table.drawing = nullptr;
  return 0;
}
