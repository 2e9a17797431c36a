#pragma once
// The selection window prompt: how the user selects the entities of an
// edit (everything, a window, a fence, pens, layers, single picks, groups),
// handed to the selection through Selection_State; and the pickers of a
// window by two cursor corners, of two distinct points and of a pair of
// windows that other commands use.
#include <vector>

namespace yv::window_select {
inline constexpr int kCancelled = 4;
inline constexpr int kGroupKind = 999;  // the prompt asks for a group
// Selection methods (the remembered method word).
inline constexpr int kEverything = 1, kWindow = 2, kFence = 3, kPens = 4, kLayers = 5, kPicks = 6,
                     kEnd = 7, kGroupList = 8, kGroupPoints = 9;
inline constexpr int kLastMethod = kGroupPoints;
inline constexpr int kFencePointsMax = 200;
inline constexpr double kRingBreak = -1e19;  // x and y of the point between two rings
// Messages.
inline constexpr int kCornerTooClose = 53, kBadRecord = 91, kFenceFull = 236, kConfirmWindow = 325,
                     kTwoPointsPrompt = 334, kFirstCorner = 408, kDragWindow = 630,
                     kCurveQuestion = 663, kAnotherRing = 731, kUseFence = 745, kPickViewport = 852,
                     kCurveMissingPoint = 963, kCurveTooLong = 973, kFenceStored = 1070,
                     kCurveKindRefused = 1260, kSeveralViewports = 1329, kMethodFirst = 1730,
                     kMethodTitle = 2193, kCurveWindow = 2356, kWindowCorners = 2357,
                     kNoPenFilter = 2995, kNoLayerFilter = 2996;
}  // namespace yv::window_select

// status in/out: the key status (1 something was selected by an area, above
// 2 cancelled); windowMode -888 starts with single picks, -777 with a window
// at once (a cancelled window gives 4), 999 asks for a group, any other
// value shows the method list; listMade out: 1 when the entities were put
// into the selection store here (single picks); code: the filter code.
void Window_Select(int& status, int windowMode, int& listMade, int code);
// The dialogue itself: all 1 takes everything at once; kirnMark non-zero
// shows a running program as paused while it runs; direct 2 starts with the
// window, any other non-zero value with the single picks, 0 shows the list;
// finished becomes 1 when the user ends; preset is the filter code.
void Window_Select_Body(int& status, int kind, int all, int kirnMark, int direct, int& finished,
                        int preset);

// A box or fence the user gives for a running program: the method list
// (window, fence, everything ...) and the area, left in Selection_State for
// the filter to test (no list decides). key 1 given, above 2 cancelled;
// method the selection method used. kirnFlag non-zero shows the program as
// paused while the user gives it.
void Input_Selection_Window(int& key, int& method, int kirnFlag);

// A window by two cursor corners in view coordinates: mode 1 the whole
// view without asking, 0 asks and confirms, other values ask only; status 0
// given, 1 cancelled.
void Select_Window_By_Cursor(double& x1, double& y1, double& x2, double& y2, int& status, int mode);
// Two points that differ in x and in y (view coordinates), confirmed with a
// button; prompt 0 asks with message 334. status 0 accepted, 1 cancelled.
void Get_Two_Points(double& x1, double& y1, double& x2, double& y2, int& status, int prompt);
// Two windows: the centre of each (world units) and the ratio of the
// second's size to the first's in device units. status in: -12 the first is
// the whole view, -2 the second; out 1 given, 4 cancelled.
void Pick_Two_Windows(double& cx1, double& cy1, double& cx2, double& cy2, double& ratio,
                      int& status);
// The corners of the two windows: xs and ys of 4 values each (window 1 then
// window 2).
void Pick_Window_Pair(double* xs, double* ys, int& status);

namespace yv {
// Draws the rectangle of two view corners in exclusive-or: a second call
// removes it.
void drawWindowBox(double x1, double y1, double x2, double y2);
// The outline of curve n as a closed fence in view coordinates: 0 taken,
// else the message that refuses it (kinds other than polylines, too many
// points, a missing point).
int fenceFromCurve(int n, std::vector<double>& fence);
}  // namespace yv
