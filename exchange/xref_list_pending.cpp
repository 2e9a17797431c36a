#include "base/pending.h"
#include "exchange/xref_list.h"

// External references come with their own passes: the pre-scan lists
// none, no reference waits, and a drawing has no UCS or active view.
void rdwg_scan_xrefs(int& count, int& status) {
  YV_PENDING();
  count = 0;
  status = 0;
}
int rdwg_next_block_record(int, adBlkhdr&) {
  YV_PENDING();
  return 0;
}
int rdwg_xref_path(const adBlkhdr&, int& entry, int& status) {
  YV_PENDING();
  entry = -1;
  status = 0;
  return yv::xref_list::kNoReference;
}
int rdwg_examine_xref(int) {
  YV_PENDING();
  return yv::xref_list::kHandledBefore;
}
void rdwg_find_block_record_name(int& index, int& not_found) {
  YV_PENDING();
  index = -1;
  not_found = 1;
}
void rdwg_layout_table_reset() { YV_PENDING(); }
void rdwg_layout_entry_clear() { YV_PENDING(); }
void rdwg_add_xref_of_block(int) { YV_PENDING(); }
bool rdwg_xref_find_file(int) {
  YV_PENDING();
  return false;
}
bool rdwg_xref_is_cyclic(int) {
  YV_PENDING();
  return false;
}
int rdwg_xref_insert_state(int) {
  YV_PENDING();
  return 2;
}
void rdwg_next_pending_xref(int& id, int& index, int& count) {
  YV_PENDING();
  id = 0;
  index = -1;
  count = 0;
}
void rdwg_xref_done(int) { YV_PENDING(); }
void rdwg_xref_list_free() { Rdwg_Xref_List = {}; }
