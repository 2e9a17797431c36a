#pragma once
// Line and point group operations that compiled programs run by name, each
// an item of its command group with the mode given.
#include "commands/line_commands.h"
#include "commands/point_commands.h"

// The line drawing engine: the line group's Add item in the mode.
inline void Line_Engine(int mode) {
  int item = yv::line_group::kAdd;
  Line_Command_Group(item, mode);
}
// The points of the entities in a box: the point group's first item, the
// extreme points of a selection, in the mode.
inline void Points_Of_Entities_In_Box(int mode) {
  int item = yv::point_group::kInsertExtents;
  Point_Command_Group(item, mode);
}
