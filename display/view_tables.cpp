/*
 * Defines the shared view records; output starts in window 1 with one viewport and no single
 * target.
 */
#include "display/view_tables.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Current_View_Block_Record, Current_View_Block);
YV_ENGINE_RECORD(Viewport_View_Table_Record, Viewport_View_Table);
YV_ENGINE_RECORD(Viewport_Output_State_Record, Viewport_Output_State, 1, 1, 0);
YV_ENGINE_RECORD(int, Viewport_Option_Word, 0);
