#pragma once
// The short path of a plain line: solid, without terminators, in a 2D view
// and drawn on the screen alone (no export, display list, capture,
// diversion, defined area or facet pass). Its two device points go straight
// to the device's move and draw or line, as the terminated line's path
// through the styled move and draw gives them, with the pen's world and
// device points left as that path leaves them.
#include "graphics/chord_run.h"

struct Plain_Line_Record {
  int throughTerminators;  // set: every line takes the terminated line's path (the tests compare)
  long directLines;        // lines drawn on the short path so far
};
extern Plain_Line_Record Plain_Line_State;

namespace yv {
// Draws the line between two model points when it is plain and returns
// true; false when it is not, with nothing drawn or changed.
bool drawPlainLine(double x1, double y1, double z1, double x2, double y2, double z2);
// Its two halves, for lines drawn in turn and tested once: whether lines
// drawn now are plain, with the way of their solid draw (for the entity's
// visibility flag as it is), and the drawing of a line found plain.
bool plainLinesNow(Solid_Draw_Way& way);
void drawFoundPlainLine(Solid_Draw_Way way, double x1, double y1, double z1, double x2, double y2,
                        double z2);
}  // namespace yv
