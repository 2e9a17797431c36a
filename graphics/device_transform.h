#pragma once
// The 2D view between the model and the drawing device, and the point-pick
// mode of the point input.
#include "graphics/pen_state.h"
#include "graphics/world_coordinates.h"

// The point-pick mode word of the point input.
void Set_Pick_Mode(int n);
