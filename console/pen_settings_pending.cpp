#include "base/pending.h"
#include "console/pen_settings.h"
#include "graphics/pen_state.h"

// Keeps the current attributes in Pen_State until the pen settings exist.
void Set_Pen_Style_Colour(int pen, int colourCode, int widthCode, int /*noRefresh*/) {
  YV_PENDING();
  if (pen >= 0) Pen_State.currentPen = pen;
  if (colourCode >= 0) Pen_State.colourCode = colourCode;
  if (widthCode >= 0) Pen_State.lineStyleCode = widthCode;
}
