#include "base/pending.h"
#include "base/pending_calls.h"
#include "gui/command_path.h"
#include "shell/tools_dispatch.h"

// The tools and settings items are not built yet: the preset is taken so
// that it steers nothing else, and the item says it is not available.
void Tools_Dispatch(int& group) {
  YV_PENDING();
  int option = 0, variant = 0;
  yvTakeMenuOption(option, variant);
  yv::notePendingCommand("Tools_Dispatch", {group, option, variant});
}

void Scale_Entities_Command(int& mode) {
  YV_PENDING();
  yv::notePendingCommand("Scale_Entities_Command", {mode});
}
