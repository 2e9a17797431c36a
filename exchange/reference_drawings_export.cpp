// The reference pass of the export: every drawing a reference symbol
// named is loaded, in the order the symbols named them, by the symbol
// code as a reference symbol's drawing is, and the display code hands it
// back to be written into its block instead of being drawn. Every
// referenced drawing goes into its block, those of a drawing with clipped
// references too.
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/text_buffers.h"
#include "database/store_open.h"
#include "display/display_state.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_messages.h"
#include "exchange/export_setup.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/reference_export.h"
#include "shell/text_slots.h"
#include "symbols/symbol_instances.h"

namespace {

namespace re = yv::reference_export;

constexpr int kNoRoom = -3;
constexpr int kNoRoomMessage = 2422, kNotReadMessage = 4030;

// Loads the drawing the reference text names and lets it be written into
// its block; false when it could not be read.
bool loadIntoBlock(const std::string& drawing) {
  // Each drawing is read from its own file: a store left open by the walk
  // or the previous drawing is closed, so its entry is looked up afresh.
  if (yv::store::storeOpen()) Close_Store(0);
  Text_Buffers.text.clear();
  Text_Buffers.text.set(drawing);
  Display_State.symbolDrawMode = 0;
  // The content itself is read: a held copy's display list holds pictures,
  // not entities.
  const int heldCopyOff = Instance_Draw_State.heldCopyOff;
  Instance_Draw_State.heldCopyOff = 1;
  int interrupt = 0, out = 0, status = 0;
  Draw_Symbol_Instance(0, 0, interrupt, out, status);
  Instance_Draw_State.heldCopyOff = heldCopyOff;
  return status == 0;
}

}  // namespace

void Export_Reference_Drawings(int& status) {
  Dxf_Output_State_Record& o = Dxf_Output_State;
  Dxf_Exchange_State.referenceWalk = 1;
  // A block a drawing registers during the pass is filled in its turn.
  for (int i = 0;; ++i) {
    int index = i, end = 0;
    std::string block, drawing;
    double scale = 1.0;
    Get_Symbol_Block_Entry(block, drawing, scale, index, end);
    if (end != 0) break;
    block = yv::usedText(block);
    drawing = yv::usedText(drawing);
    Reference_Export_State.baseName = block;
    o.scaleFactor = scale;
    const std::string part = re::partFileOf(drawing);
    if (!part.empty() && !re::partFileFound(part)) continue;
    const int slot = o.targetSlot, paper = o.targetPaper;
    const bool read = loadIntoBlock(drawing);
    o.targetSlot = slot;
    o.targetPaper = paper;
    if (read)
      Apply_Text_Style();
    else
      re::sayOnce(kNotReadMessage, drawing);
  }
  re::endReferences();
  o.scaleFactor = 1.0;
  Dxf_Exchange_State.referenceWalk = 0;
  status = 0;
}

void Export_Reference_Block() {
  // The block as it was registered: its INSERTs name it so.
  const std::string block = Reference_Export_State.baseName;
  if (block.empty()) return;
  Set_Text_Slot(1, block, static_cast<int>(block.size()));
  const double base[3] = {0, 0, 0};
  int status = 0;
  wdwg_block_begin(base, yv::dxf_slot::kReference, status);
  if (status == kNoRoom) Put_Dxf_Message(kNoRoomMessage);
  if (status != 0) return;
  Dxf_Output_State_Record& o = Dxf_Output_State;
  const int slot = o.targetSlot, paper = o.targetPaper;
  o.targetSlot = yv::dxf_slot::kReference;
  o.targetPaper = 0;
  Export_Entities();
  o.targetSlot = slot;
  o.targetPaper = paper;
  int end = yv::dxf_slot::kReference;
  wdwg_block_end_slot(end);
}
