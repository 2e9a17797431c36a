#include "gui/tools_toggle.h"

#include "attributes/tools_command.h"
#include "gui/screen_layout_services.h"

namespace {
constexpr int kGridOnGroup = 1, kGridOffGroup = 2, kGridOn = 1;
}  // namespace

void yvToolsToggle() {
  // A grid with a typed offset (mode 2) is on as much as a plain one: the
  // toggle takes it away too. Switching it "on" again would draw the grid a
  // second time in exclusive-or and wipe it while its mode says on.
  int group = get_tools_mode_word() > 0 ? kGridOffGroup : kGridOnGroup;
  int item = kGridOn;
  Tools_Command(group, item);
}
