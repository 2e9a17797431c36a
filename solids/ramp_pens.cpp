#include "solids/ramp_pens.h"

#include "base/engine_reset.h"

// Set by the shading code before it asks for the ramps.
YV_ENGINE_RECORD(Ramp_Pen_Table_Record, Ramp_Pen_Table);
