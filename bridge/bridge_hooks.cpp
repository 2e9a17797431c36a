#include "bridge/bridge_hooks.h"

#include <string_view>

#include "base/system_hooks.h"
#include "bridge/debug_window.h"
#include "bridge/message_box.h"
#include "console/prompt_line.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "gui/kirn_procedures.h"
#include "gui/text_window.h"
#include "kirn/program_run.h"
#include "shell/text_slots.h"

namespace yv {
namespace {
void showOpenError(int status, std::string_view name, int message) {
  Show_Message_Block(-1, status, 1, name, message);
}
// "Input/output error:" with the reason ("The disk is full", or the system's
// own words) and the file's name, in the message window.
void showWriteError(int error, std::string_view name) {
  store::showFileFailure(store::kIoErrorMessage, std::string(name), store::failureReason(error));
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
  hooks.reportWriteError = showWriteError;
  setSystemHooks(hooks);
  // Procedure numbers of menu items and window messages start programs.
  guiSetKirnProcRunner(Kirn_Run_Procedure);
}
}  // namespace yv
