#pragma once
// Zoom and pan of the 2D window: the command every window change goes
// through, the computation of the new scale and origin, the drawing's
// extents in the view, the zoom limit and the entry points of the wheel, the
// inline view keys and the left-button drag (declared with the view
// commands, display/view_commands.h).

namespace yv::zoom {
inline constexpr int kCancelledKind = 8;  // a box or point input was cancelled
inline constexpr double kMarginWide = 0.02, kMarginNarrow = 0.01;
inline constexpr double kLimitScale = 1e7;
inline constexpr int kLimitMessage = 1366;
inline constexpr int kBoxToBoxMessage = 568, kPanPointMessage = 410, kZoomPointMessage = 1442,
                     kPanSecondMessage = 448;
inline constexpr int kChoiceFirstMessage = 1694, kChoices = 8, kChoiceTitle = 2145;
inline constexpr int kFactorMessage = 1702, kExtentsModeMessage = 1703, kLimitsMessage = 1708;
inline constexpr double kDefaultLimit = 100000.0;
inline constexpr double kValidAbove = -1e10, kValidBelow = 9.9e13;
inline constexpr double kEntityExtentsFrom = -1e13;
inline constexpr double kWheelAnchorShare = 0.01;
// Wheel codes of the drawing window.
inline constexpr int kWheelIn = 2, kWheelOut = 3, kWheelFit = 99;
// Kinds of Set_View_Window.
inline constexpr int kFit = 1, kBoxToBox = 2, kPan = 4, kViewportPan = 5, kCentreFactor = -1,
                     kZoomInBox = -2, kVisibleFit = -3, kSlackFit = -4, kCentreOrigin = -9,
                     kZoomOutBox = -12;
}  // namespace yv::zoom

// The limits box of the drawing: {x1, x2, y1, y2, z1, z2} (either value of
// a pair may be the larger) and its state: 0 none, -1 the last fitted
// extents, positive a user box, other negatives a switched-off user box.
struct Zoom_Limits_Box_Record {
  double box[6] = {0, 0, 0, 0, 0, 0};
  int state = 0;
};
extern Zoom_Limits_Box_Record Zoom_Limits_Box;

// The words the zoom command and its callers set around a window change.
struct Zoom_State_Record {
  int extentsMode = 0;    // 1: fits take visible entities only
  int dialogExtents = 0;  // the value last entered in the dialog's field
  int dialogRan = 0;      // the dialog set the extents mode for good
  int noMargin = 0;       // fits use no margin
  int inlineState = 0;    // 0 a point read; 1..10 the pointer; 11..15 an inline move
  int wheelAnchor = 0;    // keep the point under the pointer in place
  int inlineStep = 0;     // the zoom runs for the wheel or the inline keys
  int wheelStep = 0;      // a wheel step runs
  int reverse = 0;        // the point was given with the second button
  // Last fitted user box {x max, x min, y max, y min, z max, z min}.
  double lastUserBox[6] = {-1e20, 0, 0, 0, 0, 0};
  // The one saved copy of the limits box (Keep_Zoom_Limits).
  Zoom_Limits_Box_Record kept;
  int keptFull = 0;
};
extern Zoom_State_Record Zoom_State;

// The zoom and pan command (Zoom_Command is declared with the menu's view
// commands, display/menu_view_commands.h).
// Computes and applies the new window; kind comes back 8 when a box or point
// input was cancelled; fitted is 1 after a fit.
void Set_View_Window(int& kind, int& fitted, int area, double factor);
// Extends box6 {x max, x min, y max, y min, z max, z min} by the drawing in
// the current view; the caller resets the box first.
void Drawing_View_Extents(double* box6);
// The same over the visible entities only.
void Visible_View_Extents(double* box6);
// The limits box in the view; status 1 and box6 untouched when there is none.
void Zoom_Limits_In_View(double* box6, int& status);
// 1 (message 1366 shown) when the x scale is beyond the zoom limit.
int Check_Zoom_Limit(double scale);
// Zooms to the box through Zoom_Command (code, 0) with the box as the
// user's limits box for the duration.
void Zoom_To_Box(const double* box6, int zoomWord, int code);
// Fits the view to the block as if it were the drawing's extents (mode -3
// the whole drawing area), also when the drawing is empty; the drawing's
// limits box is as before afterwards.
void Fit_View_To_Block(const double* box6, int mode);
// The limits dialog: the six values, corners picked in the drawing, or no
// limits (state 0); a cancel changes nothing. The dialog's title is the
// zoom limits' own unless another box is edited through it.
inline constexpr int kZoomLimitsTitle = 1708;
void Edit_Zoom_Limits(int& state, int title = kZoomLimitsTitle);
// Mode 1 keeps a copy of the limits box and its state; any other mode puts
// a kept copy back.
void Keep_Zoom_Limits(int mode);

namespace yv {
// The box given to the last Zoom_To_Box and its zoom word, for the hot-link
// and print code.
struct Zoom_Box_Copy {
  double box[6] = {0, 0, 0, 0, 0, 0};
  int zoomWord = 0;
};
Zoom_Box_Copy& lastZoomBox();
// True for a valid last fitted user box.
bool lastUserBoxValid();
// The pairs of the limits box ordered into {x max, x min, y max, ...}.
void orderedZoomLimits(double* out);
// The drawing's stored window: the user's limits box while it is on, as
// its lower left and upper right corners. False when there is none.
bool storedWindow(double& x1, double& y1, double& x2, double& y2);
}  // namespace yv
