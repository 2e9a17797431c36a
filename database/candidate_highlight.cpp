/*
 * Switches the pen state between highlighted and normal drawing, with any value but
 * kHighlightColour taken as normal.
 */
#include "database/candidate_highlight.h"

#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"

int Get_Highlight_State() { return Pen_State.highlightColour; }

void Set_Highlight_State(int value) {
  if (value == yv::kHighlightColour) {
    Pen_State.highlightColour = yv::kHighlightColour;
  } else {
    Pen_State.highlightColour = 0;
    Set_Line_Style(-1);
  }
  // Must precede Set_Pen_Colour, so that its setting finds no valid cached state.
  Pen_State.cachedDevice[0] = Pen_State.cachedDevice[1] = yv::kInvalidDeviceState;
  Set_Pen_Colour(0);
}
