#include "bridge/bridge_hooks.h"

#include <string_view>

#include "base/system_hooks.h"
#include "bridge/debug_window.h"
#include "bridge/message_box.h"
#include "console/prompt_line.h"
#include "gui/text_window.h"
#include "shell/text_slots.h"

namespace yv {
namespace {
void showOpenError(int status, std::string_view name, int message) {
  Show_Message_Block(-1, status, 1, name, message);
}
}  // namespace

void installBridgeHooks() {
  System_Hooks hooks;
  hooks.showBox = showBox;
  hooks.textWindowAdd = guiTextWindowAdd;
  hooks.debugWindowOpen = debugWindowOpen;
  hooks.debugWindowClose = debugWindowClose;
  hooks.debugWindowIsOpen = debugWindowIsOpen;
  hooks.debugWindowLineAdded = debugWindowLineAdded;
  hooks.getTextSlot = Get_Text_Slot;
  hooks.setTextSlot = Set_Text_Slot;
  hooks.reportOpenError = showOpenError;
  setSystemHooks(hooks);
}
}  // namespace yv
