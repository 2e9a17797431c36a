#include "base/pending.h"
#include "exchange/hatch_loops.h"

// Pattern fills are chained edge by edge with the hatches; until then the
// loop is written in stored order.
bool rdwg_loop_chained(Rdwg_Hatch_Row& row, std::vector<int>& words) {
  YV_PENDING();
  rdwg_loop_in_order(row, words);
  return true;
}
