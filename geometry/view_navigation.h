#pragma once
// One step of the 3D view navigation (the arrow keys, "+" and "-" after the
// perspective settings, and the macro player's recorded steps) and one frame
// of a fly-over or animation.

namespace yv::navigation {
inline constexpr int kTurnLeft = 65, kTiltUp = 66, kTurnRight = 67, kTiltDown = 68;
inline constexpr int kCloser = 999, kFarther = 998;
// "Closer" halves the eye's offset from the target at most this many times
// while the eye lies beyond the limit.
inline constexpr int kMostCloserHalvings = 64;
// The limit of the eye's coordinates is this many drawing base units.
inline constexpr double kCloserLimitUnits = 20000.0;
}  // namespace yv::navigation

// code: 65 turn left, 67 turn right, 66 tilt up, 68 tilt down, 999 closer,
// 998 farther. Does nothing while the view-navigation flag is off.
void View_Navigation_Key(int code);
// Viewport 1 looks from eye e to target t with up u; the frame is drawn (or
// written as a model frame). status 0.
void Set_Eye_View(double ex, double ey, double ez, double tx, double ty, double tz, double ux,
                  double uy, double uz, int frame, int& status);

namespace yv {
// The view-navigation flag: set by the view set-up's menu caller while the
// command runs.
int& viewNavigationFlag();
// The eye moved closer to the target: its offset from the target halved,
// again while any coordinate of the eye lies beyond limit (at most
// kMostCloserHalvings times). The eye stays on its line of sight.
void closerEye(double* eye, const double* target, double limit);
}  // namespace yv
