// The blocks of the export: a BLOCK entity begins each in the slot its
// caller names and an ENDBLK ends it. An INSERT written before its block's
// definition leaves a placeholder that the definition takes over.
#include <strings.h>

#include <new>

#include "base/tracing.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/export_setup.h"
#include "shell/text_slots.h"

namespace {

constexpr int kBlockHeaderAppendCode = 4814;
constexpr int kBlockHeaderMissingCode = 1061;
constexpr int kBlockCode = 107;
constexpr int kEndBlockCode = 108;
constexpr int kSlots = 10, kArrowKinds = 32;
constexpr std::size_t kListStep = 500;
constexpr int kNoRoom = -3, kRefused = -2, kNotBegun = -1;

Block_Name_Row* findBlock(const std::string& name) {
  for (Block_Name_Row& row : Block_Name_List.row)
    if (strcasecmp(row.name.c_str(), name.c_str()) == 0) return &row;
  return nullptr;
}

// A new entry, or null when the list cannot grow.
Block_Name_Row* newBlock(const std::string& name) {
  auto& rows = Block_Name_List.row;
  try {
    if (rows.size() == rows.capacity()) rows.reserve(rows.capacity() + kListStep);
    rows.push_back({name, 0, 1});
  } catch (const std::bad_alloc&) { return nullptr; }
  return &rows.back();
}

// The placeholder's entities go, up to and including its ENDBLK.
void emptyPlaceholder(adEntList* list) {
  adenhd header;
  adEntityRecord record;
  adEntListRewind(list);
  while (adEntListNext(list, &header, &record)) {
    adEntDeleteHandle(list, header.enthandle);
    if (header.enttype == AD_ENT_ENDBLK) break;
  }
}

// A BLOCK or ENDBLK entity appended to the list.
void appendMark(adEntList* list, int kind, const std::string& name, const double* base, int code) {
  adenhd header;
  adEntityRecord record;
  adEntDefaults(Dwg_Work_Buffers.drawing, &header, &record);
  header.enttype = kind;
  if (base) record.pt[0] = {base[0], base[1], base[2]};
  record.text[2] = name;
  dwg_new_handle(header.enthandle);
  if (!adEntListAppend(list, &header, &record)) dwg_kit_error(code);
}

}  // namespace

adHandle wdwg_new_block_header(const std::string& name) {
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  adBlkhdr& block = Dwg_Work_Buffers.table;
  adBlkhdrInit(dwg, &block);
  block.flag = 0;
  block.name = name;
  adNextHandleCopy(dwg, &block.handle);
  if (!adBlkhdrAppend(dwg, &block)) {
    dwg_kit_error(kBlockHeaderAppendCode);
    return 0;
  }
  return block.handle;
}

void wdwg_block_begin(const double (&base)[3], int slot, int& status) {
  status = kNotBegun;
  if (slot < 0 || slot >= kSlots) {
    ctracePrintf("OUT OF RANGE (should not happen) block slot==%d\n", slot);
    return;
  }
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  const std::string name = dwg_block_name(yv::textSlot(1));
  Block_Name_Row* row = findBlock(name);
  // A block is defined once in an export: a second definition would give
  // the file two blocks of one name.
  if (row && row->mark == 1) {
    ctracePrintf("block %s defined already: second definition refused\n", name.c_str());
    Layer_Slot_Table.list[slot] = nullptr;
    status = kRefused;
    return;
  }
  const bool placeholder = row != nullptr;
  if (!row) row = newBlock(name);
  if (!row) {
    status = kNoRoom;
    return;
  }
  row->mark = 1;
  if (!placeholder) row->handle = wdwg_new_block_header(name);
  const adHandle handle = row->handle;
  adBlkhdr& block = Dwg_Work_Buffers.table;
  if (handle == 0 || !adSeekBlockheader(dwg, handle, &block)) {
    ctracePrintf("error adSeekBlockheader :\n");
    dwg_kit_error(kBlockHeaderMissingCode);
    Layer_Slot_Table.list[slot] = nullptr;
    return;
  }
  adEntList* list = adBlkhdrEntList(dwg, &block);
  Layer_Slot_Table.list[slot] = list;
  if (placeholder) emptyPlaceholder(list);
  appendMark(list, AD_ENT_BLOCK, name, base, kBlockCode);
  Export_Setup_State.lastBlock = handle;
  status = 0;
}

void wdwg_block_end(int slot) {
  if (slot < 0 || slot >= kSlots || !Layer_Slot_Table.list[slot]) {
    ctracePrintf("OUT OF RANGE (should not happen) block end slot==%d\n", slot);
    return;
  }
  appendMark(Layer_Slot_Table.list[slot], AD_ENT_ENDBLK, "", nullptr, kEndBlockCode);
}

void wdwg_block_end_slot(int& slot) { wdwg_block_end(slot); }

void wdwg_remember_block(int arrowKind) {
  if (arrowKind >= 0 && arrowKind < kArrowKinds)
    Export_Setup_State.arrowBlock[arrowKind] = Export_Setup_State.lastBlock;
}
