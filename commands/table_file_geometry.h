#pragma once
// Where the parts of a table from a table file go. Positions are taken
// along the rows (a: x of a horizontal table, y of a vertical one) and
// across them (b: y, or x).

struct Table_Frame {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// The table's rows in a frame: the rows start at a0 and at b0, the frame's
// edge where the first row lies; each row moves b by -step x the row
// height, and direction is the sign of the texts' side within a band.
struct Table_Axes {
  bool vertical = false;
  double a0 = 0, b0 = 0;
  double step = 1, direction = 1;
  // The other edge across the rows.
  double bFar = 0;
};

// The frame of a table of length L along its rows and depth D across them
// from the point (x, y), by the orientation and direction settings.
Table_Frame Table_Frame_From_Point(double x, double y, double L, double D, int orientation,
                                   int direction);
// The frame of a box given by two corners.
Table_Frame Table_Frame_From_Box(double x1, double y1, double x2, double y2);
// The frame's extent along the rows (L) and across them (D).
void Table_Frame_Extents(const Table_Frame& frame, int orientation, double& along, double& across);
Table_Axes Table_Row_Axes(const Table_Frame& frame, int orientation, int direction);

// A column's alignment code as its remainder of 3, with the code's sign.
int Table_Alignment(int code);
// Where a cell's text goes along the row between the column's start and
// end (unit: the width of one character), and its justification: 0 left,
// 1 right, 2 centred.
void Table_Cell_Place(int code, double start, double end, double unit, double& at,
                      int& justification);
// The across position of a row's texts: centred in the band of the row and
// the blank rows just before it (width band), for texts of height t; b is
// the row's far edge.
double Table_Text_Line(const Table_Axes& axes, double b, double band, double t);
// (a, b) as (x, y).
void Table_Point(const Table_Axes& axes, double a, double b, double& x, double& y);
