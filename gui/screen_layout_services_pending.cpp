// The services of the screen layout dialog whose own commands are not built
// yet: the layout read from the viewport count, the tool modes off, and the
// commands doing nothing.
#include "base/pending.h"
#include "display/viewport_layout.h"
#include "gui/screen_layout_services.h"

int current_viewport_layout() {
  YV_PENDING();
  // The first layout of each viewport count.
  constexpr int kFirstLayoutOfCount[] = {1, 1, 2, 4, 7};
  const int count = Viewport_Layout.count;
  return count >= 1 && count <= 4 ? kFirstLayoutOfCount[count] : 1;
}

int get_tools_switch_word() {
  YV_PENDING();
  return 0;
}

int get_tools_mode_word() {
  YV_PENDING();
  return 0;
}

void Tools_Command(int& /*code*/, int& /*argument*/) { YV_PENDING(); }

void View_Control_Command(double& /*factor*/, int& /*mode*/) { YV_PENDING(); }
