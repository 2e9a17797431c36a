#pragma once
#include "database/nearest_point.h"  // Point_Drag, the point being dragged
// Adding and moving points by the ten placement methods of the Point menu.

namespace yv::placement {
// Methods (the menu's preset number).
inline constexpr int kFree = 1, kRelative = 2, kPolar = 3, kToLine = 4, kToLinePolar = 5,
                     kOnLineOrCircle = 6, kSpaced = 7, kTwoLines = 8, kLineCircle = 9,
                     kTwoCircles = 10;
// Flags of the on-line-or-circle method; a flag above 2 ends the command.
inline constexpr int kOnLine = 1, kOnCircle = 2, kCancelledFlag = 4;
// Axis modes of the free method (moving only).
inline constexpr int kNoAxis = 0, kAxisX = 1, kAxisY = 2, kAxisZ = 3;
// Spacing modes of the prescribed spacing.
inline constexpr int kRelativeSpacing = 1, kAbsoluteSpacing = 2;
inline constexpr double kTolerance = -0.01;
}  // namespace yv::placement

// p 0 adds points, 1 moves picked points. mode 2 takes the menu's preset
// method; 3, 4, 5 move along the local X, Y, Z axis; others the free method.
void Place_Point_Command(int& p, int& mode);
// The preset method and flag; for the spacing method when adding the
// spacing pattern is asked (a cancel sets the flag to 4).
void Take_Point_Method(int p, int& method, int& flag, int& spacingMode, int& count);

void Place_Point_Free(int p, int a, int dimensionOnly);
void Place_Point_Relative(int p);
void Place_Point_Polar(int p);
void Place_Point_To_Line(int p);
void Place_Point_To_Line_Polar(int p);
void Place_Point_On_Line_Or_Circle(int p, int flag);
void Place_Points_Spaced(int p, int spacingMode, int count);
void Place_Point_Two_Lines(int p);
void Place_Point_Line_Circle(int p);
void Place_Point_Two_Circles(int p);

// The meeting point of two lines; failed 1 (message 146) when they do not
// meet.
void Intersect_Two_Lines(int line1, int line2, double& x, double& y, double& z, int& failed);
// The intersections of two circles (or ellipses) in the first one's plane:
// x, y the two points in that plane; count in: 1 both circles found by one
// pick, -1 both intersections wanted; out: how many were found. The pick
// position (in and out) chooses between them.
void Intersect_Two_Circles(const int* circles, double* x, double* y, int& count, double& pickX,
                           double& pickY, double& pickZ, int& failed);

// Where the point a move drags (Point_Drag) stood before the drag.
struct Drag_Origin_Record {
  double x = 0.0, y = 0.0, z = 0.0;
};
extern Drag_Origin_Record Drag_Origin;
