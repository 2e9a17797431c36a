#include "base/pending.h"
#include "display/view_tables.h"

Current_View_Block_Record Current_View_Block;
Viewport_View_Table_Record Viewport_View_Table{};
Viewport_Output_State_Record Viewport_Output_State{1, 1, 0};
int Viewport_Option_Word = 0;

// Pending: the view model is not built yet; with one viewport the current
// view is the only one, so there is nothing to copy.
void Save_Viewport_State() { YV_PENDING(); }
