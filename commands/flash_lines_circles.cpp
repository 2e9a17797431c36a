// The cutting elements of the construction tools shown to the user: every
// line and circle of a number range that passes the selection filter drawn
// over twice, in pen 1 and then in pen 2.
#include <algorithm>

#include "commands/construction_tools.h"
#include "console/output_areas.h"
#include "database/selection.h"
#include "display/entity_drawing.h"
#include "graphics/kernel_aliases.h"

namespace {
constexpr int kLineFilter = 2, kCircleFilter = 4, kDrawingArea = 1;
}  // namespace

void Flash_Lines_Circles(int firstLine, int lastLine, int firstCircle, int lastCircle) {
  for (int pen = 1; pen <= 2; ++pen) {
    Set_Pen_Colour(pen);
    for (int n = std::max(firstLine, 1); n <= lastLine; ++n)
      if (Entity_Passes_Filter(kLineFilter, n) == 0) Redraw_Line(n);
    for (int n = std::max(firstCircle, 1); n <= lastCircle; ++n)
      if (Entity_Passes_Filter(kCircleFilter, n) == 0) Redraw_Circle(n, 0);
  }
  Select_Output_Area(kDrawingArea);
  Set_Pen_Colour(0);
}
