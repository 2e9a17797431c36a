#include "base/pending.h"
#include "exchange/block_table.h"
#include "exchange/import_item_state.h"
#include "exchange/import_untranslated.h"

// The INSERT reader comes with the block table: each INSERT is counted by
// its kind for the end report and not translated.
int rdwg_read_insert(int& status, int&) {
  YV_PENDING();
  status = 0;
  const adenhd* header = rdwg_entity_header();
  yv::countUntranslated(header ? header->dxfname : "?");
  return yv::block_table::kSkip;
}
void rdwg_insert_values(int&, Rdwg_Insert_Values& values) {
  YV_PENDING();
  values = {};
}
void rdwg_xref_insert_values(int&, Rdwg_Insert_Values& values) {
  YV_PENDING();
  values = {};
}
int rdwg_get_entity_colour() { return Rdwg_Entity_Words.colour; }
void rdwg_set_entity_colour(int colour) { Rdwg_Entity_Words.colour = colour; }
void rdwg_save_entity_state() { YV_PENDING(); }
void rdwg_restore_entity_state() { YV_PENDING(); }
