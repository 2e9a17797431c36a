#include "base/pending.h"
#include "base/pending_calls.h"
#include "files/colour_tables.h"

// The colour tables are not built yet: the colours stay as they are.
void Load_Colour_Table(int mode) {
  YV_PENDING();
  yv::notePendingCall("Load_Colour_Table", {mode});
}
