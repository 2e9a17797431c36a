#include "base/pending.h"
#include "base/pending_calls.h"
#include "symbols/symbol_export.h"

// Not built yet: nothing is exported.
void YVUnpk(int& mode, int& status) {
  YV_PENDING();
  yv::notePendingCommand("YVUnpk", {mode});
  status = 1;
}
