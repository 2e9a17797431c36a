#include "solids/ramp_pens.h"

// Set by the shading code before it asks for the ramps.
Ramp_Pen_Table_Record Ramp_Pen_Table;
