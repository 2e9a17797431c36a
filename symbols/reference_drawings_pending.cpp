#include "base/pending.h"
#include "symbols/reference_drawings.h"

// Reference symbols are not built yet: no referenced drawing is ever loading.
int Reference_Drawing_Loading() {
  YV_PENDING();
  return 0;
}
