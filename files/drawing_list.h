#pragma once
// Loading the drawings of the drawing list (the composition of the current
// drawing) one by one, as the reference-symbol refresh draws them.
#include "symbols/symbol_drawing.h"

struct Drawing_List_State_Record {
  int refreshRunning;  // set while the reference symbols are refreshed
};
extern Drawing_List_State_Record Drawing_List_State;

// Replaces the drawing by drawing-list entry k with its placement and pen
// mapping, in the fitted view, and regenerates the display; status non-zero
// when it cannot be loaded.
void Load_Drawing_List_Entry(int k, const Fitted_View_Record& fit, int& status);
