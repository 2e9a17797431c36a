#include "display/display_state.h"

#include "base/engine_reset.h"
#include "base/pending.h"

YV_ENGINE_RECORD(Display_State_Record, Display_State, 0, 0, 0, -99999, 0);

// The display list is not built yet: nothing is recorded.
void Record_Display_Item(int /*item*/, int /*value*/) { YV_PENDING(); }
// The picture is not drawn anywhere yet.
void Redraw_With_Overlay(int /*flag*/) { YV_PENDING(); }
void Record_Display_Item(int /*code*/, double /*a*/, double /*b*/, double /*c*/) { YV_PENDING(); }
