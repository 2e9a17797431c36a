#pragma once
// The drawing of the view run tests: a frame of four lines and a diagonal,
// placed by fractions of the view window, so that each zoom and pan shows.
#include "database/point_operations.h"
#include "graphics/pen_attributes.h"
#include "graphics/view_window.h"

namespace frametest {
inline void buildFrameDrawing() {
  const View_Window_Record& w = View_Window_State;
  auto at = [&](double fx, double fy, double& x, double& y) {
    x = w.worldXMin + fx * (w.worldXMax - w.worldXMin);
    y = w.worldYMin + fy * (w.worldYMax - w.worldYMin);
  };
  const double lines[][4] = {{0.3, 0.3, 0.7, 0.3},
                             {0.7, 0.3, 0.7, 0.7},
                             {0.7, 0.7, 0.3, 0.7},
                             {0.3, 0.7, 0.3, 0.3},
                             {0.3, 0.3, 0.7, 0.7}};
  Set_Current_Attributes(0, 2, 0, 0);
  for (const auto& l : lines) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    at(l[0], l[1], x1, y1);
    at(l[2], l[3], x2, y2);
    int line = 0, status = 0;
    Add_Line_By_Coordinates(x1, y1, 0.0, x2, y2, 0.0, line, status);
  }
}
}  // namespace frametest
