#include "base/engine_reset.h"
#include "links/hot_link_mode.h"

YV_ENGINE_RECORD(Presentation_State_Record, Presentation_State);
YV_ENGINE_RECORD(Redraw_Link_State_Record, Redraw_Link_State);
