#pragma once
// The cursor markers of a presentation: a hand, a cross or a pointer drawn
// at a point of the drawing to show the audience where the next step acts.

namespace yv::cursor_marker {
inline constexpr int kAnchor = -1, kRectangle = -2, kLine = -3;  // from the anchor
inline constexpr int kLargeCross = 0, kHand = 9;  // other modes: a small cross with a pointer
inline constexpr int kPresentationKind = 2;
}  // namespace yv::cursor_marker

// Draws a cursor marker at a 3D point in every viewport where it shows;
// drawing the same marker again removes it.
void Show_Cursor_Marker(double x, double y, double z, int kind, int mode);
// Moves the hand marker from the start point to the point, paced by the
// hand pause and the speed factor; Escape latches the interrupt.
void Animate_Hand_Marker(double x, double y, double z, double startX, double startY, double startZ);
// The drawing window's size in world units, and a point's place in it (0 to
// 1 from the left and from the bottom).
void Window_Size_World(double& width, double& height, double& depth);
void Point_Window_Fraction(double x, double y, double z, double& u, double& v);
