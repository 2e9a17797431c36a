#pragma once
// The cursor markers of a presentation: a hand, a cross or a pointer drawn
// at a point of the drawing to show the audience where the next step acts.
#include <string>

namespace yv::cursor_marker {
inline constexpr int kAnchor = -1, kRectangle = -2, kLine = -3;  // from the anchor
inline constexpr int kCrossHair = -9;
inline constexpr int kLargeCross = 0, kHand = 9;  // other kinds: a small cross with a pointer
inline constexpr int kTerminate = 3;              // and above (but the hand): a key, shown mid-view
// The pen the macro player draws its markers in.
inline constexpr int kPresentationKind = 2;
}  // namespace yv::cursor_marker

// Draws a cursor marker of the kind at a 3D point in every viewport where
// it shows, in the pen (negative: the current one); drawing the same
// marker again removes it.
void Show_Cursor_Marker(double x, double y, double z, int pen, int kind);
// Moves the hand marker from the start point to the point, paced by the
// hand pause and the speed factor; Escape latches the interrupt.
void Animate_Hand_Marker(double x, double y, double z, double startX, double startY, double startZ);
// The drawing window's size in world units, and a point's place in it (0 to
// 1 from the left and from the bottom).
void Window_Size_World(double& width, double& height, double& depth);
void Point_Window_Fraction(double x, double y, double z, double& u, double& v);

// Draws one marker of the kind at a device point; a negative pen draws in
// the current pen.
void Draw_Playback_Marker(int x, int y, int pen, int kind);
// The link cursor at a device point: the hand outline, the slide show's
// hand picture or, during a link zoom or a confirming click, the
// back-button symbol.
void Draw_Link_Cursor_Marker(int x, int y);
// Draws the named symbol once in the marker pen without keeping it in the
// drawing; a blank name draws nothing. frame: the frame values of the
// symbol (three).
void Draw_Temporary_Symbol(const std::string& name, double x, double y, double z, double direction,
                           double height, double widthRatio, double slant, const double frame[3]);
// The mouse pictogram at a device point with the button of the kind
// pressed (3 and above: with the word TERMINATE).
void Draw_Mouse_Pictogram(int x, int y, int kind);
// Marks a point in every viewport.
void Mark_View_Point(int point);
