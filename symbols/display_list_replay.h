#pragma once
// Replaying the display list of a held drawing: the instance is drawn again
// from the recorded items, without reading the drawing.
#include "database/paged_store.h"

// Draws the current held entry's display list. The instance's own settings,
// when non-zero, win over the items of the list; dash_scale is the
// instance's dash scale factor.
void Replay_Display_List(int& single_pen, int& pen_lock, int& thin_lines, int& colour_lock,
                         int& own_colours, int& pen_substitution, double& dash_scale);
// Reads the eight colour records behind item 167 at item (advancing it by
// 8); apply non-zero redefines every pen whose colour differs.
void Replay_Pen_Colours(Store_Handle store, int& item, int apply);
