#include "graphics/pen_state.h"

#include "base/pending.h"

Pen_State_Record Pen_State{{}, 0, 1, 1, 0.25, 0, 0, 0, 1, 1, 0, {3, 3}, 0,
                           {yv::kInvalidDeviceState, yv::kInvalidDeviceState}, 0};

// The graphics kernel is not built yet: the attributes held in Pen_State
// stay as they are.
void Restore_Attributes() { YV_PENDING(); }
