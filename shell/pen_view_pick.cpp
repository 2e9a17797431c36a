/*
 * Sets the option words before View_Command runs, because the pen reaches it only through them.
 */
#include "shell/pen_view_pick.h"

#include "display/view_command.h"
#include "gui/command_path.h"

namespace {
constexpr int kParameterSettings = 3;
}  // namespace

void Run_Pen_View_Command(int pen) {
  yvSetMenuOption(pen + 1, 0);
  yvSetMenuOption2(1, 1);
  int code = kParameterSettings, option = 1;
  View_Command(code, option);
}
