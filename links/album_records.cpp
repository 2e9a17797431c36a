/*
 * Defines four shared album records: options, page options, layout and run state.
 */
#include "base/engine_reset.h"
#include "links/album_page.h"

YV_ENGINE_RECORD(Album_Options_Record, Album_Options);
YV_ENGINE_RECORD(Album_Page_Options_Record, Album_Page_Options);
YV_ENGINE_RECORD(Album_Layout_Record, Album_Layout);
YV_ENGINE_RECORD(Album_Run_State_Record, Album_Run_State);
