#include "base/pending.h"
#include "console/line_attributes_prompt.h"
#include "graphics/pen_state.h"

// Pending: the pen, line-style and line-type lists are not asked; the
// current attributes are the answer.
void Ask_Line_Attributes(int& pen, int& style, int& colour, int& aux) {
  YV_PENDING();
  Restore_Attributes();
  pen = Pen_State.currentPen;
  style = Pen_State.lineStyleCode;
  colour = Pen_State.colourCode;
  aux = Pen_State.auxCode;
}
