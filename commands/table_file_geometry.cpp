/*
 * Turns the orientation and direction settings into a frame and a set of axes, so that the drawing
 * code can work in along-row and across-row positions alone. The frame comes from a point or a
 * box, Table_Row_Axes picks its starting edges and signs, and Table_Point finally swaps the pair
 * back to x and y. The functions share no state.
 */
#include "commands/table_file_geometry.h"

#include "commands/table_file_settings.h"
#include "database/extents.h"

namespace tf = yv::table_file;

Table_Frame Table_Frame_From_Point(double x, double y, double L, double D, int orientation,
                                   int direction) {
  // Any direction but kBackwards counts as forwards, here and in Table_Row_Axes; the two must
  // agree, or the rows would leave the frame.
  const bool forwards = direction != tf::kBackwards;
  if (orientation == tf::kVertical) {
    return forwards ? Table_Frame{x, x + D, y, y + L} : Table_Frame{x - D, x, y, y + L};
  }
  return forwards ? Table_Frame{x, x + L, y - D, y} : Table_Frame{x, x + L, y, y + D};
}

Table_Frame Table_Frame_From_Box(double x1, double y1, double x2, double y2) {
  // The extents block: x max, x min, y max, y min, z max, z min.
  double e[6];
  Reset_Extents_3D(e);
  Extend_Extents_3D(e, x1, y1, 0.0);
  Extend_Extents_3D(e, x2, y2, 0.0);
  // The block holds each maximum before its minimum, hence the crossed indices; the corners may
  // come in any order.
  return Table_Frame{e[1], e[0], e[3], e[2]};
}

void Table_Frame_Extents(const Table_Frame& frame, int orientation, double& along, double& across) {
  const double dx = frame.xMax - frame.xMin, dy = frame.yMax - frame.yMin;
  along = orientation == tf::kVertical ? dy : dx;
  across = orientation == tf::kVertical ? dx : dy;
}

Table_Axes Table_Row_Axes(const Table_Frame& f, int orientation, int direction) {
  Table_Axes axes;
  axes.vertical = orientation == tf::kVertical;
  const bool forwards = direction != tf::kBackwards;
  // Horizontal rows go down from the top, vertical ones right from the left.
  axes.step = axes.vertical ? -1.0 : 1.0;
  axes.direction = 1.0;
  if (!forwards) {
    axes.step = -axes.step;
    axes.direction = -1.0;
  }
  axes.a0 = axes.vertical ? f.yMin : f.xMin;
  if (axes.vertical) {
    axes.b0 = forwards ? f.xMin : f.xMax;
    axes.bFar = forwards ? f.xMax : f.xMin;
  } else {
    axes.b0 = forwards ? f.yMax : f.yMin;
    axes.bFar = forwards ? f.yMin : f.yMax;
  }
  return axes;
}

// The C++ remainder keeps the sign: 4 gives 1, -4 gives -1, 3 gives 0.
int Table_Alignment(int code) { return code % 3; }

void Table_Cell_Place(int code, double start, double end, double unit, double& at,
                      int& justification) {
  constexpr int kLeft = 0, kRight = 1, kCentred = 2;
  const int j = Table_Alignment(code);
  if (j == 0) {
    at = 0.5 * (start + end);
    justification = kCentred;
  } else if (j < 0) {
    // The remainder counts half characters of margin: -2 starts the text one unit after the
    // column's start, and 1 ends it half a unit before the column's end.
    at = start + 0.5 * -j * unit;
    justification = kLeft;
  } else {
    at = end - 0.5 * j * unit;
    justification = kRight;
  }
}

double Table_Text_Line(const Table_Axes& axes, double b, double band, double t) {
  // With step and direction 1, b 90, band 10 and t 6 this gives 92, so the text fills 92 to 98 of
  // the band 90 to 100.
  return b + axes.step * (band - axes.direction * t) / 2.0;
}

void Table_Point(const Table_Axes& axes, double a, double b, double& x, double& y) {
  x = axes.vertical ? b : a;
  y = axes.vertical ? a : b;
}
