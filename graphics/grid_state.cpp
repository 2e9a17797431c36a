/*
 * Defines the single grid record that the grid operations share.
 */
#include "graphics/grid_state.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Grid_State_Record, Grid_State);
