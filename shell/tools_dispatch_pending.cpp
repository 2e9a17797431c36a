#include "base/pending.h"
#include "base/pending_calls.h"
#include "shell/tools_dispatch.h"

// The tools and settings items of the second table are not built yet: the
// item says it is not available.
void Tools_Dispatch_Item(int& option, int& group, int& variant) {
  YV_PENDING();
  yv::notePendingCommand("Tools_Dispatch_Item", {option, group, variant});
}

void Scale_Entities_Command(int& mode) {
  YV_PENDING();
  yv::notePendingCommand("Scale_Entities_Command", {mode});
}
