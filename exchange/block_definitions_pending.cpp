#include "base/pending.h"
#include "exchange/block_definitions.h"
#include "exchange/import_item_state.h"
#include "exchange/import_untranslated.h"

// Without the block reader a block definition is refused, so none of its
// entities is read; each refused definition counts once as a BLOCK. The
// paper-space pseudo block is refused too, but its entities are still read.
int rdwg_read_block(int&, int&) {
  YV_PENDING();
  if (!Rdwg_Traversal.paperSpaceMarker) yv::countUntranslated("BLOCK");
  return 2;
}
int rdwg_layout_block(std::string&, adHandle) {
  YV_PENDING();
  return 0;
}
void rdwg_entity_layer(const std::string&) { YV_PENDING(); }
int rdwg_find_or_add_layer(const std::string&, const std::string&, int, int) {
  YV_PENDING();
  return -1;
}
int rdwg_layer_index(const std::string&, int) {
  YV_PENDING();
  return -1;
}
void rdwg_rotated_dims_layer() { YV_PENDING(); }
void rdwg_image_frame_layer(const std::string&, int) { YV_PENDING(); }
const char* rdwg_message(int) {
  YV_PENDING();
  return "";
}
void rdwg_reset_image_tables() { YV_PENDING(); }
