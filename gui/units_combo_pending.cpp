#include "base/pending.h"
#include "base/pending_calls.h"
#include "gui/units_combo.h"

// The tool bar has no units combo box yet: the choice is noted only.
void guiSelectUnitsEntry(int n) {
  YV_PENDING();
  yv::notePendingCall("guiSelectUnitsEntry", {n});
}
