#include "base/pending.h"
#include "files/print_layout.h"

// Print layouts are not built yet: none is ever active.
int Print_Layout_Active() {
  YV_PENDING();
  return 0;
}
