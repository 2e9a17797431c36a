#include "base/pending.h"
#include "console/line_prompt.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "graphics/pen_state.h"

// Pending: the line prompt is the line pick with its own prompt.
void Ask_Line(int& line, double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
              int& status) {
  YV_PENDING();
  line = 0;
  Pick_Line(line, status);
  if (line <= 0) {
    if (status < 2) status = 3;
    return;
  }
  status = 1;
  int p1 = 0, p2 = 0;
  Get_Line_Ends_Abs(line, p1, p2, x1, y1, z1, x2, y2, z2);
}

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
