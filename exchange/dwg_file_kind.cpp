// The kit's file-kind flag and the one-message service of the option
// dialogs.
#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "exchange/dwg_dialog_settings.h"

int Dwg_File_Kind = 1;

namespace {
YV_ENGINE_RESET_HOOK([] { Dwg_File_Kind = 1; });
}  // namespace

void dwg_show_msg(int n, int flag) {
  if (flag != 0)
    Prompt_Message(n);
  else
    Window_Message(n);
}
