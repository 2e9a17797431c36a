#pragma once
// The routines commands ask points through: they put the drawing area in
// front, read through the locator point reader, turn the last-point answer
// into that point and keep the last point. While the pointer moves the
// reader calls back here to anchor the rubber band, bend the cursor point to
// the angle or axis constraint and draw the drag echo.

struct Point_Wrapper_State_Record {
  double lastPicked[3] = {0.0, 0.0, 0.0};  // last point taken with key 1 or 2
  double anchor[3] = {0.0, 0.0, 0.0};      // the rubber band's model anchor
  int anchorDevice[2] = {0, 0};
  double echoCentre[2] = {0.0, 0.0};  // centre of the circle echo (local axes)
};
extern Point_Wrapper_State_Record Point_Wrapper_State;

namespace yv::point_input {
inline constexpr int kReaderMode = 2;
inline constexpr double kNoDepth = -1e19;  // Rubber_Band_From without z
inline constexpr int kDeviceLimit = 32001;
inline constexpr int kFarAnchorMessage = 178;
inline constexpr int kModeNoConstraint1 = 15, kModeNoConstraint2 = 16, kModeAxisConstraint = 17;
inline constexpr double kSmallestAngleStep = 0.01;
inline constexpr double kTurn = 6.283185307179586;
inline constexpr int kMaxEchoSteps = 5001;  // a finer circle is not drawn
inline constexpr int kMaxChords = 60;
// Echo modes of the drag echo.
inline constexpr int kLastCircleEcho = 9, kMidpointCircle = 3, kThreePointCircle = 4;
inline constexpr int kDimensionEcho = 74, kOffsetLineEcho = 76, kRectangleEcho = 77, kNoEcho = 78,
                     kCallbackEcho = 1000, kFirstConstructionEcho = 11, kLastConstructionEcho = 14,
                     kCurveEcho = 33;
}  // namespace yv::point_input

// One point: key 1 or 2 a position (9, the last-point answer, becomes the last
// point with key 1), 3 and above cancelled.
void Get_Point_And_Key(double& x, double& y, double& z, int& key);
// The same with the gesture lock on and the input word set while reading;
// the result becomes the last point.
void Get_Point_With_Mode(double& x, double& y, double& z, int& key, int readerMode, int inputWord);
// The same as Get_Point_And_Key, but key 9 stays 9 and nothing is kept.
void Get_Point_Plain(double& x, double& y, double& z, int& key);
// The pick mode word: negative uses the alternate cursor.
void Set_Pick_Mode(int n);
int Get_Pick_Mode();
// Anchors the rubber-band echo at a point (x, y in world or view terms; z
// -1e19 when none); the point becomes the last point of the point input.
void Rubber_Band_From(double x, double y, double z);
// Anchors the device rubber band; 32001 pixels or more away shows message
// 178 and leaves the band as it was.
void Start_Rubber_Band_Device(int dx, int dy);
// Removes the visible band and starts it again from the same anchor.
void Erase_Rubber_Band();
// The angle (2D or with the lock) or dominant-axis (3D) constraint.
void Constrain_Cursor_Point(double& x, double& y, double& z);
// The drag echo of the current echo mode at the cursor point.
void Draw_Drag_Echo(double x, double y, double z);
// A circle echo about the centre through the point (local coordinates), in
// XOR with at most 60 chords.
void Draw_Echo_Circle(double cx, double cy, double px, double py);
