#include "base/pending.h"
#include "exchange/block_definitions.h"

// The *ACTIVE viewport comes with the header's views: none is found.
void rdwg_read_active_view(int& status) {
  YV_PENDING();
  Rdwg_Active_View = {};
  status = 0;
}
