#pragma once
// Engine side of the point and box commands that other programs send over
// DDE: a new point with an identifier, a point moved, a box drawn through
// four points, and a rectangle from two opposite corners.
#include <string>

// The box angle in degrees, set by the box command (0 by default).
struct Box_Settings_Record {
  double angle;
};
extern Box_Settings_Record Box_Settings;

namespace yv {
inline constexpr int kIdentifierWidth = 80;
inline constexpr int kIdentifierAttribute = 1;
}  // namespace yv

// Stores a new point at (x, y, z) (journalled and drawn) and gives it the
// identifier (80 characters) as attribute 1; status 0, or 1 when no point
// could be stored (nothing is written then).
void Add_Named_Point(const std::string& identifier, int& status, double x, double y, double z);
// Moves point n to (x, y, z) through the journalled move, so that undo puts
// back its old coordinates. Returns 0, or 1 (nothing done) when point n does
// not exist.
int Move_Point_To(int n, double x, double y, double z);
// Four sides with the current pen between points[k] and points[k + 1].
void Add_Box_Lines(const int* points);
// The rectangle with corners P1 and P3 (the other two built in the view or
// the local axes, turned by the box angle in a plain view), stored and drawn.
void Add_Box_From_Corners(double x1, double y1, double z1, double x3, double y3, double z3);
