// Dimension blocks: each dimension (each piece of a chain) draws into an
// anonymous block "*D%d" of its own, which its DIMENSION entity names.
#include <string>

#include "base/tracing.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dxf_output_state.h"
#include "exchange/export_dimension_writers.h"
#include "exchange/export_setup.h"

namespace {

// Opens and closes the anonymous block that receives one piece of a dimension's picture. Begin
// appends a block header, puts its entity list in the kBlock slot and records handle and name in a
// ring; end closes that list with an ENDBLK. The names wait in the ring until the entity writer
// takes them, so pieces must be drawn in the order in which their entities are written.
constexpr int kHeaderAppendCode = 112, kHeaderMissingCode = 1063, kBlockCode = 113;
constexpr int kEndBlockCode = 108;
constexpr int kAnonymous = 1;

void appendMark(adEntList* list, int kind, const std::string& name, int code) {
  adenhd header;
  adEntityRecord record;
  adEntDefaults(Dwg_Work_Buffers.drawing, &header, &record);
  header.enttype = kind;
  record.text[2] = name;
  record.flag[0] = kind == AD_ENT_BLOCK ? kAnonymous : 0;
  dwg_new_handle(header.enthandle);
  if (!adEntListAppend(list, &header, &record)) dwg_kit_error(code);
}

}  // namespace

void wdwg_dim_block_begin() {
  Dimension_Writer_State_Record& d = Dimension_Writer_State;
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  if (!dwg) return;
  // A block still open is closed first: its entities stay its own.
  if (d.open != 0) wdwg_dim_block_end();
  const std::string name = "*D" + std::to_string(++d.blockCounter);
  adBlkhdr& block = Dwg_Work_Buffers.table;
  adBlkhdrInit(dwg, &block);
  block.flag = kAnonymous;
  block.name = name;
  adNextHandleCopy(dwg, &block.handle);
  if (!adBlkhdrAppend(dwg, &block)) {
    dwg_kit_error(kHeaderAppendCode);
    return;
  }
  // block is the shared table record and is handed to the seek, so the handle is copied out first
  // for the ring.
  const adHandle handle = block.handle;
  if (!adSeekBlockheader(dwg, handle, &block)) {
    ctracePrintf("error adSeekBlockheader :\n");
    dwg_kit_error(kHeaderMissingCode);
    return;
  }
  adEntList* list = adBlkhdrEntList(dwg, &block);
  Layer_Slot_Table.list[yv::dxf_slot::kBlock] = list;
  appendMark(list, AD_ENT_BLOCK, name, kBlockCode);
  // ringBegun counts blocks and is no position itself: were the ring 8 long, the tenth block
  // (count 9) would take place 1.
  const int at = d.ringBegun % kDimensionBlockRing;
  d.ring[at] = handle;
  d.ringName[at] = name;
  ++d.ringBegun;
  d.open = 1;
}

void wdwg_dim_block_end() {
  Dimension_Writer_State_Record& d = Dimension_Writer_State;
  if (d.open == 0) return;
  if (adEntList* list = Layer_Slot_Table.list[yv::dxf_slot::kBlock])
    appendMark(list, AD_ENT_ENDBLK, "", kEndBlockCode);
  d.textCorrection = 0;
  d.open = 0;
}
