#include "base/pending.h"
#include "links/presentation_state.h"

// Hot-link mode is not built yet: it is never ready.
int Link_Mode_Ready() {
  YV_PENDING();
  return 0;
}
