// Only the layer group of the display and settings dispatcher is built:
// code 6 with subs 3 to 7 runs the layer command with the sub, its other
// subs but 8 the layer dialog. The colour-table reset (sub 8) and the other
// groups are not built yet: they are noted and change nothing.
#include <string>

#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/command_end.h"
#include "database/layer_command.h"
#include "display/view_command.h"
#include "graphics/device_output.h"
#include "links/command_start.h"

namespace {
constexpr int kLayerGroup = 6;
constexpr int kFirstLayerCommand = 3, kLastLayerCommand = 7, kColourReset = 8;
constexpr int kHideToolbox = 11;
}  // namespace

bool View_Command_Built(int code, int sub) { return code == kLayerGroup && sub != kColourReset; }

void View_Command(int& code, int& sub) {
  if (code != kLayerGroup) {
    YV_PENDING();
    yv::notePendingCall("View_Command", {code, sub});
    return;
  }
  int start = 0;
  Begin_Command(start);
  toolbox_hiding_mode(kHideToolbox);
  if (sub == kColourReset) {
    yv::notePendingCall("View_Command", {code, sub});
  } else if (sub >= kFirstLayerCommand && sub <= kLastLayerCommand) {
    std::string name(32, ' ');
    Layer_Command(sub, name);
  } else {
    Layer_List_Dialog(0);
  }
  toolbox_hiding_mode(-kHideToolbox);
  End_Entity_Command();
}
