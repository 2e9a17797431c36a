#include "display/group_pick_state.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Group_Pick_State_Record, Group_Pick_State);
