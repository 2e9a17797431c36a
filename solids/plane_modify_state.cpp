/*
 * Gives the Modify command's settings and marked outline their one shared instance.
 */
#include "solids/plane_modify_state.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Plane_Modify_Settings_Record, Plane_Modify_Settings);
YV_ENGINE_RECORD(Marked_Outline_Record, Marked_Outline);
