/*
 * Defines, through one macro each, the three records that hot-link code shares.
 */
#include "links/hot_link_state.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Hot_Link_State_Record, Hot_Link_State);
YV_ENGINE_RECORD(Link_Display_Words_Record, Link_Display_Words);
YV_ENGINE_RECORD(Current_Link_Entity_Record, Current_Link_Entity);
