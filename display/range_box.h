#pragma once
// The drawing's range: a second box of six values beside the zoom limits,
// in extents order {x max, x min, y max, y min, z max, z min}, with its
// state word (0 not set).
struct Range_Box_Record {
  double box[6] = {0, 0, 0, 0, 0, 0};
  int state = 0;
};
extern Range_Box_Record Range_Box;
