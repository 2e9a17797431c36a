#include "files/pen_colour_table.h"

// Loaded and edited by the colour-table commands; black until then.
Pen_Colour_Table_Record Pen_Colour_Table;
