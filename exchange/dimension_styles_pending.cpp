#include "base/pending.h"
#include "exchange/dimension_styles.h"

// The dimension styles come with the dimension kinds: none is read.
void rdwg_read_dimstyles(int& status) {
  YV_PENDING();
  status = 0;
}
