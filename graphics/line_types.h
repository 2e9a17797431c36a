#pragma once
// Line types of the drawing primitives: the line-type table and the state
// of the patterned line that a new drawing starts from.
#include "graphics/line_type_table.h"

// Forgets the loaded figure of the symbol line types, so it is loaded again.
void Forget_Symbol_Line_Figure();
// The style-override word, the dash position and the dash-end table back to
// 0 for a new drawing.
void Reset_Line_Type_Rows();
// A new drawing's table: the store recreated with the 17 built-in types.
void Rebuild_Line_Types();
