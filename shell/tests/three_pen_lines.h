#pragma once
// A drawing for runs that print or export the drawing area: three lines in
// three pens across the view window, the pens' colours also in the pen
// table (as the colour settings keep them, since a print gives the screen
// the table's colours back).
#include "database/point_operations.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/pen_attributes.h"
#include "graphics/view_window.h"

namespace frametest {

inline void buildThreePenLines() {
  const View_Window_Record& w = View_Window_State;
  auto at = [&](double fx, double fy, double& x, double& y) {
    x = w.worldXMin + fx * (w.worldXMax - w.worldXMin);
    y = w.worldYMin + fy * (w.worldYMax - w.worldYMin);
  };
  const double lines[][4] = {{0.1, 0.1, 0.9, 0.1}, {0.1, 0.1, 0.5, 0.9}, {0.5, 0.9, 0.9, 0.1}};
  int colours[] = {990000, 9900, 999900};
  for (int p = 1; p <= 3; ++p) {
    Pen_Colour_Table.colour[p - 1] = colours[p - 1];
    Define_Pen_Colour(p, colours[p - 1]);
  }
  int pen = 0;
  for (const auto& l : lines) {
    Set_Current_Attributes(pen++, 2, 0, 0);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    at(l[0], l[1], x1, y1);
    at(l[2], l[3], x2, y2);
    int line = 0, status = 0;
    Add_Line_By_Coordinates(x1, y1, 0.0, x2, y2, 0.0, line, status);
  }
}

}  // namespace frametest
