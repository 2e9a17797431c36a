#pragma once
// The viewports' decoration before a picture is drawn: each is cleared,
// framed and marked with a small axes icon at the model origin, three dotted
// arrows along x (red), y (green) and z (blue), sized so that the longest
// projected axis has a fixed length on the screen; with local axes on, the
// icon is drawn a second time, solid, on the local axes.

namespace yv::axes_icon {
inline constexpr int kOnlyIcon = 99;  // draws the icon, clears nothing
inline constexpr double kScreenLength = 15.0;
inline constexpr double kArrowFraction = 0.06667;
inline constexpr int kDotted = 2;
inline constexpr int kBlue = -8, kGreen = -7, kRed = -6;
}  // namespace yv::axes_icon

// 99: the icon in every viewport that is on; other modes: clear and frame
// every viewport and, for positive modes, draw the icon.
void Draw_Axes_Icon(int& mode);
// The three arrows from the origin o towards the x, y and z ends.
void Draw_Axes_Triad(int style, const double* o, const double* x, const double* y, const double* z);
// One arrow of icon size from the point along the direction, in XOR.
void Draw_Direction_Arrow(int ignored, const double* p, const double* d);
// One icon arrow, repeated on the local axes when they are on.
void Draw_Icon_Arrow(const double* p, const double* e, double arrowSize);
// The 2D distance of the two points' projections.
double Projected_Distance(const double* p, const double* q);
