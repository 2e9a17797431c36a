#include "base/pending.h"
#include "gui/toolbar.h"

// The tool bar is not built yet: the normal layout, nothing redrawn.
int get_toolbar_mode() {
  YV_PENDING();
  return 0;
}
void toolbarRedrawLayerBox(int /*position*/) { YV_PENDING(); }
