#include "graphics/grid_state.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Grid_State_Record, Grid_State, {10.0, 10.0}, {0.0, 0.0}, -1, 0.0, 1.0, 0);
