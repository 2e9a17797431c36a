#include "base/pending.h"
#include "database/selection.h"

// Pending: selections are not built yet, so no selection can be made; a
// command that needs one ends as if the user had cancelled.
void Begin_Selection(int& active, int& status, int /*windowMode*/, int /*code*/, int /*owner*/) {
  YV_PENDING();
  constexpr int kCancelled = 3;
  active = 0;
  status = kCancelled;
}

void End_Highlight(int& active) {
  YV_PENDING();
  active = 0;
}

int Entity_Passes_Filter(int /*code*/, int /*n*/) {
  YV_PENDING();
  return 1;
}
