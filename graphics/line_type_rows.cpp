// The state of the patterned line that every new drawing starts from.
#include "base/engine_reset.h"
#include "graphics/dash_position.h"
#include "graphics/line_types.h"
#include "graphics/pen_state.h"

YV_ENGINE_RECORD(Dash_Position_Record, Dash_Position);

void Reset_Line_Type_Rows() {
  Pen_State.styleOverride = 0;
  Dash_Position = {};
}

void Rebuild_Line_Types() {
  int status = 0;
  Init_Line_Type_Table(status);
}
