#include "base/pending.h"
#include "attributes/viewport_layouts.h"
#include "display/view_commands.h"

// Pending: the layouts are not built; the request is logged with the view
// commands.
void Select_Viewport_Layout(int n) {
  YV_PENDING();
  yv::viewCommandLog().push_back("layout " + std::to_string(n));
}
