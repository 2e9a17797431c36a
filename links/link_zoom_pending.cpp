#include "base/engine_reset.h"
#include "base/pending.h"
#include "links/link_zoom.h"

YV_ENGINE_RECORD(Link_Zoom_Record, Link_Zoom);

// Following links is not built yet: nothing zooms to a link's target, so the
// state stays 0 until the link command sets it.
int Link_Zoom_State() {
  YV_PENDING();
  return Link_Zoom.state;
}

void Reset_Link_Zoom(int state) {
  YV_PENDING();
  Link_Zoom.state = state;
  if (state == 0) Link_Zoom.symbol = 0;
}
