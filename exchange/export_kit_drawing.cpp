// The export's kit drawing: its creation in the release of the settings and
// its release without a save.
#include "base/tracing.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dwg_messages.h"
#include "exchange/dxf_messages.h"
#include "exchange/dxf_output_state.h"
#include "exchange/export_kit_release.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "shell/text_slots.h"

namespace {

constexpr int kNotCreatedMessage = 3144;
constexpr int kNotCreatedCode = 4;
constexpr int kBelowR12Message = 4995;

// The entity list of the model-space (model 1) or paper-space block.
adEntList* spaceList(adDrawing* dwg, int model) {
  adBlkhdr block;
  if (!adSeekBlockheader(dwg, adIsSpaceBlock(dwg, model), &block)) return nullptr;
  return adBlkhdrEntList(dwg, &block);
}

}  // namespace

namespace yv::export_kit {

int drawingRelease() {
  return Export_Settings.acadver < kFirstRelease ? kFirstRelease : Export_Settings.acadver;
}

}  // namespace yv::export_kit

void dwg_set_dxf_flag(int value) { Dwg_Work_Buffers.dxfFormat = value < 0 ? 1 : 0; }

void wdwg_new_drawing(int& status) {
  status = 1;
  if (dwg_kit_start(1) != 0) return;  // the user was told
  // A drawing left by an export that never saved goes first.
  wdwg_free_drawing();
  // Only dxf.ini can name a release below R12; the kit writes none of those.
  if (Export_Settings.acadver < yv::export_kit::kFirstRelease) Put_Dxf_Message(kBelowR12Message);
  adDrawing* dwg = adDrawingCreate(yv::export_kit::drawingRelease());
  if (!dwg) {
    dwg_msg_line(kNotCreatedMessage);
    dwg_kit_error(kNotCreatedCode);
    status = 2;
    return;
  }
  Dwg_Work_Buffers.drawing = dwg;
  Dwg_Work_Buffers.outputName = yv::textSlot(1);
  Layer_Slot_Table = {};
  Layer_Slot_Table.list[yv::dxf_slot::kModel] = spaceList(dwg, 1);
  Layer_Slot_Table.list[yv::dxf_slot::kPaper] = spaceList(dwg, 0);
  if (!Layer_Slot_Table.list[yv::dxf_slot::kModel]) ctracePrintf("entity LIST ERROR!!\n");
  if (!Layer_Slot_Table.list[yv::dxf_slot::kPaper])
    ctracePrintf("Paper space entity LIST ERROR!!\n");
  status = 0;
}

void wdwg_free_drawing() {
  if (Dwg_Work_Buffers.drawing) adCloseFile(Dwg_Work_Buffers.drawing);
  Dwg_Work_Buffers.drawing = nullptr;
  Layer_Slot_Table = {};
}
