// The service of the screen layout dialog whose own command is not built
// yet: the status mode switch off.
#include "base/pending.h"
#include "gui/screen_layout_services.h"

int get_tools_switch_word() {
  YV_PENDING();
  return 0;
}
