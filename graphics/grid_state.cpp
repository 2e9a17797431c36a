#include "graphics/grid_state.h"

Grid_State_Record Grid_State{{10.0, 10.0}, {0.0, 0.0}, -1, 0.0, 1.0, 0};
