#pragma once
// The grid of the drawing area: spacing, origin, mode and rotation.

struct Grid_State_Record {
  double spacing[2];  // x, y
  double origin[2];
  int mode;  // -1 off
  double sine, cosine;
  int rotated;  // 1 while the grid is turned
};
extern Grid_State_Record Grid_State;
