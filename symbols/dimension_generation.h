#pragma once
// Drawing one stored dimension from its record: pen and style from its style
// word, its own plane, then the lines, terminators, extension lines, arcs
// and texts of its kind. Drawing changes no stored data; store mode 1 alone
// stores the text positions as control points of the dimension.

namespace yv::dimension_draw {
inline constexpr int kMaxPoints = 100;  // measured points a chain dimension keeps
inline constexpr int kAllSamePlaceMessage = 762;
inline constexpr int kTooManyPointsMessage = 65;
inline constexpr int kDegenerateMessage = 3332;
// Statuses of Generate_Dimension.
inline constexpr int kDrawn = 0, kDegenerate = 1, kPenOff = 2;
}  // namespace yv::dimension_draw

// Draws dimension |n| (negative: highlighted) in the current output area;
// storeMode 1 stores the text anchors as points. status: kDegenerate when
// the dimension cannot be drawn (reported once per dimension).
void Generate_Dimension(int n, int storeMode, int& status);

// Coordinates of point p in the dimension's plane (z 0).
void Dimension_Point_Xyz(int p, double& x, double& y, double& z);
// A terminator size code as a size: below 9 the code, else code - 9 + 0.5.
double Terminator_Size_Value(int code);
// The text direction of a text orientation code; (c, s) holds the caller's
// direction on entry.
void Text_Direction_From_Code(int code, double& c, double& s);
// Turns a direction to point to +x, or to +y when its x part is 0.
void Orient_Direction(double& x, double& y);
// Sorts rows (x, y along the line) by their signed position along the
// dimension line through (x1, y1) in direction (dx, dy) and drops repeats;
// count in and out.
void Sort_Dimension_Points(int& count, double* xs, double* ys, int* numbers, double dx, double dy);
