/*
 * Draws the fixed lines of the table grid and, on request, one line along the rows. Positions stay
 * in (a, b) form until addLine converts both ends, so one code path serves horizontal and vertical
 * tables.
 */
#include <string_view>

#include "commands/table_file_drawing.h"
#include "database/point_operations.h"

namespace {

// A line at z 0 between two (a, b) positions.
void addLine(const Table_Axes& axes, double a1, double b1, double a2, double b2, int& status) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Table_Point(axes, a1, b1, x1, y1);
  Table_Point(axes, a2, b2, x2, y2);
  int line = 0;
  status = 0;
  Add_Line_By_Coordinates(x1, y1, 0.0, x2, y2, 0.0, line, status);
}

}  // namespace

void Add_Table_Grid(const Table_Axes& axes, const Table_File_Layout& layout, double unit, double L,
                    int& status) {
  double a = axes.a0;
  addLine(axes, a, axes.b0, a, axes.bFar, status);
  // The widths accumulate from a0: 4 and 6 at unit 2 put lines at a0 + 8 and a0 + 20. The first
  // failed line ends the loop.
  for (int i = 0; i < layout.columns && status == 0; ++i) {
    a += layout.widths[i] * unit;
    addLine(axes, a, axes.b0, a, axes.bFar, status);
  }
  if (status == 0) Add_Table_Row_Line(axes, axes.b0, L, status);
}

void Add_Table_Row_Line(const Table_Axes& axes, double b, double L, int& status) {
  addLine(axes, axes.a0, b, axes.a0 + L, b, status);
}
