#include "commands/circle_group_state.h"

#include "base/engine_reset.h"
#include "commands/construction_resets.h"

YV_ENGINE_RECORD(Circle_Group_State_Record, Circle_Group_State, yv::circle_group::kClearedState);
YV_ENGINE_RECORD(Circle_Remembered_Values_Record, Circle_Remembered_Values);

// The remembered prompt values outlive the drawing: only the group's
// settings go back.
void Reset_Construction_Settings() { Circle_Group_State = yv::circle_group::kClearedState; }
