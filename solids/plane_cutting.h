#pragma once
// Cutting a plain plane in pieces along a straight line lying in it, as the
// splitting and intersection commands, the roof sheeting and the macro
// language do.

namespace yv::plane_cutting {
inline constexpr int kInsideMessage = 1228, kReportMessage = 3417;
}  // namespace yv::plane_cutting

// Splits plain plane `plane` along the line through p and q (x, y, z each).
// inPlaneFrame non-zero: p, q and the outline record (Plane_Outline) are
// already in the plane's frame; 0: the outline is read and all are moved
// into it here. addLine non-zero adds a line between the first and the last
// crossing. refuseInside non-zero: p or q inside the polygon shows message
// 1228 and changes nothing. report above 0 flashes the two pieces and waits
// on message 3417. first and last are the piece planes: the piece closed
// last and the remainder (0 when the plane was not split); the plane itself
// is deleted. One undo step.
void Cut_Plane_Along_Line(int plane, const double* p, const double* q, int inPlaneFrame,
                          int addLine, int& first, int& last, int refuseInside, int report);
// The macro language's name for the same cut.
void Cut_Plane_By_Line(int plane, const double* p, const double* q, int inPlaneFrame, int addLine,
                       int& first, int& last, int refuseInside, int report);

// Stores the point (x, y, 0) of the plane frame (transformation pair 2) at
// its world position, merged within 0.01 (flag 1: only an exact match), and
// writes its number to list[count]. slot is not used.
void Store_Plane_Point_2D(int slot, const double* xy, int count, int* list, int flag);

// True when plane n's outline does not come back to its first point.
bool Plane_Outline_Is_Open(int n);
