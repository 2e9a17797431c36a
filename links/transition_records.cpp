/*
 * Gives the transitions their two shared records, the zoom box and run state.
 */
#include "base/engine_reset.h"
#include "links/screen_transitions.h"
#include "links/transition_run_state.h"

YV_ENGINE_RECORD(Transition_Zoom_Box_Record, Transition_Zoom_Box);
YV_ENGINE_RECORD(Transition_Run_State_Record, Transition_Run_State);
