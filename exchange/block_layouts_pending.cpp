#include "base/pending.h"
#include "exchange/reader_small_services.h"

// The import's block table comes with block definitions: until then no
// index lies within it.
void rdwg_block_is_layout(int& index, int& is_layout, int& spare) {
  YV_PENDING();
  is_layout = 0;
  spare = 0;
  index = -1;
}
