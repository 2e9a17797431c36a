#pragma once
// The frame of an exported symbol definition: the scales that fit the
// chosen box into the grid, and the closing lines of origin, connection
// point, width and size.

struct Definition_Box {
  double x1 = 0.0, y1 = 0.0;  // the origin point
  double x2 = 0.0, y2 = 0.0;  // the opposite corner
  int gridRows = 41;
  int maxWidthCells = 61;
  bool fixedWidth = false;
  int widthCells = 0;  // with a fixed width: the cells the box spans
};

// Sets the export's scales for the box: the rows fill its height; the
// width follows the same scale unless it would pass the widest grid
// (then narrowed, with a message) or the width is fixed by cells.
void Set_Definition_Scales(const Definition_Box& box);

// Writes "X" with the origin, "Y" with the connection point when one was
// picked that lies right of or above the origin in its column or row
// (else a message and no line), "W" with the width point and "H" with the
// box height in the x scale.
void Write_Definition_Frame(const Definition_Box& box, double originX, double originY,
                            bool connectionPicked, double connectionX, double connectionY,
                            double widthX, double widthY);
