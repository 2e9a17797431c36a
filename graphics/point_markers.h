#pragma once
// Point markers: a diagonal cross, a square with a cross, or a square, seven
// pixels wide, in every viewport where the point is visible. A pass that
// marks many points turns the duplicate list on so that no position is
// drawn twice (an XOR marker drawn twice would vanish). Also: inverting a
// small square at a 2D world point and XOR-copying or clearing a rectangle.

namespace yv::markers {
inline constexpr int kListOff = -1;
inline constexpr int kListSize = 10000;
inline constexpr int kCross = 0, kSquareWithCross = 1, kSquare = 2;
inline constexpr int kHalf = 3;  // the square's half size in pixels
inline constexpr int kMinSide = 4, kMaxSide = 15;
}  // namespace yv::markers

struct Marker_List_Record {
  int count = yv::markers::kListOff;  // -1: the list is off
  int position[yv::markers::kListSize][2] = {};
};
extern Marker_List_Record Marker_List;

// mode below 0 draws with the device state as it is; 0, 1, 2 draws in that
// drawing mode (normal, erase, XOR). kind 0 cross, 1 square with cross, 2 or
// more square.
void Mark_Point(double x, double y, double z, int mode, int kind);
void Mark_Point_By_Number(int n, int mode, int kind);
// One marker in the current viewport, through the duplicate list.
void Draw_Point_Marker(int px, int py, int mode, int kind);
// The same shape without the list and without any device state change.
void Draw_Marker_Plain(int px, int py, int mode, int kind);
// Inverts a square of side 2h + 1 (4 to 15) around the world point in every
// active viewport; the same call removes it again.
void Mark_Point_All_Views(int h, double x, double y);
// XOR-copies the backing store onto the rectangle (area 1 or 10), or clears it.
void Copy_Screen_Rect(int area, int x, int y, int width, int height);
void Invert_Screen_Rect(int area, int x, int y, int width, int height);
