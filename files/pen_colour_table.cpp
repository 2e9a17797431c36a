#include "files/pen_colour_table.h"

#include "base/engine_reset.h"

// Loaded and edited by the colour-table commands; black until then.
YV_ENGINE_RECORD(Pen_Colour_Table_Record, Pen_Colour_Table);
