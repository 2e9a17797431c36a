// The services of the screen layout dialog whose own commands are not built
// yet: the tool modes off, and the commands doing nothing.
#include "base/pending.h"
#include "gui/screen_layout_services.h"

int get_tools_switch_word() {
  YV_PENDING();
  return 0;
}

int get_tools_mode_word() {
  YV_PENDING();
  return 0;
}

void View_Control_Command(double& /*factor*/, int& /*mode*/) { YV_PENDING(); }
