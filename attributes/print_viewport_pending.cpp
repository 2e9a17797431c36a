#include "attributes/print_viewport.h"
#include "base/pending.h"

// The viewport choice of a print is not built yet: the print takes the
// drawing window as it is, and nothing is cancelled.
void Choose_Print_Viewport(int& cancelled) {
  YV_PENDING();
  cancelled = 0;
}
