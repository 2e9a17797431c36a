// The services of the screen layout dialog whose own commands are not built
// yet: the status mode switch off, and the view control doing nothing.
#include "base/pending.h"
#include "gui/screen_layout_services.h"

int get_tools_switch_word() {
  YV_PENDING();
  return 0;
}

void View_Control_Command(double& /*factor*/, int& /*mode*/) { YV_PENDING(); }
