#include "base/engine_reset.h"
#include "base/pending.h"
#include "display/view_tables.h"

YV_ENGINE_RECORD(Current_View_Block_Record, Current_View_Block);
YV_ENGINE_RECORD(Viewport_View_Table_Record, Viewport_View_Table);
YV_ENGINE_RECORD(Viewport_Output_State_Record, Viewport_Output_State, 1, 1, 0);
YV_ENGINE_RECORD(int, Viewport_Option_Word, 0);

// Pending: the view model is not built yet; with one viewport the current
// view is the only one, so there is nothing to copy.
void Save_Viewport_State() { YV_PENDING(); }
