// Stand-ins for the block writers of the set-up, built beside the entity
// writers: just enough of a block for the writers that make their own.
#include <cctype>

#include "base/pending.h"
#include "exchange/export_setup.h"
#include "exchange/export_writers.h"
#include "shell/text_slots.h"

adHandle wdwg_new_block_header(const std::string& name) {
  YV_PENDING();
  adBlkhdr record;
  if (!Dwg_Work_Buffers.drawing) return 0;
  adBlkhdrInit(Dwg_Work_Buffers.drawing, &record);
  record.name = name;
  return adBlkhdrAppend(Dwg_Work_Buffers.drawing, &record) ? record.handle : 0;
}

// The block named in text slot 1, a placeholder of that name emptied.
void wdwg_block_begin(const double (&base)[3], int slot, int& status) {
  YV_PENDING();
  status = -3;
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  if (!dwg || slot < 0 || slot > 9) return;
  const std::string name = yv::textSlot(1);
  adHandle h = adBlkhdrFindName(dwg, name);
  if (!h) h = wdwg_new_block_header(name);
  adBlkhdr record;
  if (!h || !adSeekBlockheader(dwg, h, &record)) return;
  adEntList* list = adBlkhdrEntList(dwg, &record);
  adenhd header;
  adEntityRecord entity;
  while (adEntListRewind(list) && adEntListNext(list, &header, &entity))
    adEntDeleteHandle(list, header.enthandle);
  Layer_Slot_Table.list[slot] = list;
  wdwg_entity_header(AD_ENT_BLOCK, 0, -1, -1, slot);
  Dwg_Work_Buffers.record.text[2] = name;
  Dwg_Work_Buffers.record.pt[0] = adPoint{base[0], base[1], base[2]};
  dwg_add_entity(list, 4700);
  Export_Setup_State.lastBlock = h;
  status = 0;
}

void wdwg_block_end(int slot) {
  YV_PENDING();
  wdwg_entity_header(AD_ENT_ENDBLK, 0, -1, -1, slot);
  dwg_add_entity(slot >= 0 && slot <= 9 ? Layer_Slot_Table.list[slot] : nullptr, 4701);
}

// Block names keep letters, digits, blanks, "$", "-" and "_"; others become "$".
std::string dwg_block_name(const std::string& name) {
  YV_PENDING();
  std::string out = name;
  for (char& c : out) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != ' ' && c != '$' && c != '-' && c != '_') c = '$';
  }
  return out;
}
