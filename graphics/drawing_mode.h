#pragma once
// The device drawing mode (Set_Drawing_Mode, Get_Drawing_Mode) is part of
// the pen movement routines.
#include "graphics/pen_moves.h"
