#pragma once
// The 2D view between the model and the drawing device, and the point-pick
// mode of the point input.
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "graphics/world_coordinates.h"
