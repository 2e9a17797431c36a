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
