/*
 * Holds the link zoom record and resets it together with the followed link's entity.
 */
#include "links/link_zoom.h"

#include "base/engine_reset.h"
#include "links/hot_link_state.h"

YV_ENGINE_RECORD(Link_Zoom_Record, Link_Zoom);

int Link_Zoom_State() { return Link_Zoom.state; }

void Reset_Link_Zoom() {
  // The box in window keeps its old values.
  Link_Zoom.state = 0;
  Link_Zoom.symbol = 0;
  Link_Display_Words.entity = 0;
}
