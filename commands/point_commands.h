#pragma once
// The point command group: the Point menu's commands and Edit > Scale/Shear
// > Z Zero, by item and mode.

namespace yv::point_group {
inline constexpr int kInsertExtents = 1, kAdd = 2, kDelete = 3, kMove = 4, kLocalZ = 5, kAdjust = 6,
                     kZZero = 7, kLocalX = 8, kLocalY = 9, kExtract = 10, kExtractByProgram = 11,
                     kStoreVariables = 12, kNoticeOnly = 13;
// The move modes of the local-axis items (free placement along one axis).
inline constexpr int kMoveAlongX = 3, kMoveAlongY = 4, kMoveAlongZ = 5;
}  // namespace yv::point_group

// Runs item with mode; items 5, 8 and 9 write the move mode they use into
// mode. Returns 0.
int Point_Command_Group(int& item, int& mode);
bool Point_Command_Group_Built(int item);

// Move picked points by the placement methods (mode as Place_Point_Command).
void Move_Points_Command(int mode);
// Typed new coordinates for picked points.
void Adjust_Point_Position();
// z = 0 for the points and symbols in a box (whole 0) or in the whole drawing
// by the current filter, as one undo step.
void Flatten_To_Z_Zero(int whole);
// The stroke end points of a symbol stored as points (flag 1: a program's
// pick without asking).
void Extract_Symbol_Points(int flag);
// The coordinates of picked positions as the variables #n.1, #n.2, #n.3.
void Store_Point_Variables();
// The extreme (option 1) or corner (option 2) points of a selection.
void Insert_Extent_Points();
// The extents {x max, x min, y max, y min, z max, z min} of the selection;
// noneFound 1 when nothing contributed.
void Selection_Extents(double* extents, int& noneFound);
// 1 while point markers are not drawn around point picks.
int Point_Display_Suppressed();
// The point being dragged by the point input gets x, y, z back and its
// entities are drawn again.
void Restore_Dragged_Point(double x, double y, double z);
// The name the surface commands use for it.
inline void Restore_Drag_Point(double x, double y, double z) { Restore_Dragged_Point(x, y, z); }

namespace yv {
// The number Store Point Coordinates offers next.
int pointVariableCounter();
}  // namespace yv
