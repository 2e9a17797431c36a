#include "base/pending.h"
#include "links/link_zoom.h"

// Following links is not built yet: the view is never zoomed to a link's
// target, so there is nothing to reset.
int Link_Zoom_State() {
  YV_PENDING();
  return 0;
}

void Reset_Link_Zoom(int /*state*/) { YV_PENDING(); }
