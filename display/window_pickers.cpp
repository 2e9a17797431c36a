// The pickers of windows and point pairs: a window by two cursor corners
// (the whole view with the second button), two distinct points with a
// confirmation, and the pair of windows of a box-to-box zoom.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "console/locator_point.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "display/viewports.h"
#include "display/window_select.h"
#include "geometry/view_projection.h"
#include "graphics/device_output.h"
#include "graphics/pen_moves.h"
#include "graphics/point_wrappers.h"
#include "graphics/world_coordinates.h"

namespace {

using namespace yv::window_select;

constexpr int kGiven = 0, kNotGiven = 1, kWholeGiven = 2;
constexpr int kAccept = 1, kWholeView = 2;
constexpr int kCancelFrom = 3;
// Far from any pixel of the window, so the first corner passes the distance test in readCorners.
constexpr int kNoPixel = -9999;
constexpr int kBandRectangle = 2, kBandFromFirst = -2;

// One cursor answer: 1 a position, 2 the second button, 3 and above a
// cancel; the last-point answer gives the last point as a position.
int readCursor(double& x, double& y, double& z) {
  int key = 0;
  Get_Point_Plain(x, y, z, key);
  if (key == yv::locator_key::kLastPoint) {
    yv::lastPoint(x, y, z);
    key = kAccept;
  }
  return key;
}

// Shows the window and takes one more answer: true when it was accepted.
bool confirmed(double x1, double y1, double x2, double y2) {
  // The limit is lifted again on the one path out, whatever the answer. An early return between
  // the two calls would leave the other viewports off, and a second call with 0 would save the
  // limited flags over the real ones.
  Limit_To_Current_Viewport(0);
  yv::drawWindowBox(x1, y1, x2, y2);
  Show_Message(kConfirmWindow);
  Set_Pick_Mode(0);
  double x = 0, y = 0, z = 0;
  const int answer = readCursor(x, y, z);
  // Drawn again with the same corners in exclusive-or mode, the box erases itself.
  yv::drawWindowBox(x1, y1, x2, y2);
  Limit_To_Current_Viewport(1);
  return answer == kAccept;
}

// The corner pixels of the view turned into world coordinates; the last pixel of an 800 wide view
// is 799.
void wholeView(double& x1, double& y1, double& x2, double& y2) {
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  Device_To_World(0, 0, x1, y1);
  Device_To_World(w - 1, h - 1, x2, y2);
}

// Reads the two corners: given, not given, or the whole view given.
int readCorners(double* u, double* v, int mode) {
  int lastX = kNoPixel, lastY = kNoPixel;
  // k moves on only when a corner is accepted, so a rejected second corner is asked for again
  // while the first stays.
  for (int k = 0; k < 2;) {
    int answer = kWholeView;
    double x = 0, y = 0, z = 0;
    // Mode 1 never asks: the answer stays at the whole view. Mode 0 also shows the drag message,
    // and a negative mode asks without it.
    if (mode != 1) {
      Set_Pick_Mode(k == 0 ? 0 : kBandRectangle);
      Window_Message(kFirstCorner);
      if (mode == 0) Show_Message(kDragWindow);
      if (yv::macroWord(yv::kMacroPlaying) == 0) Resume_Cursor_Echo();
      answer = readCursor(x, y, z);
      // Above mode 1 the second button gives a corner instead of the whole view.
      if (mode > 0 && answer == kWholeView) answer = kAccept;
    }
    if (answer == kWholeView) {
      Rubber_Band_Off();
      wholeView(u[0], v[0], u[1], v[1]);
      return kWholeGiven;
    }
    if (answer != kAccept) {
      Rubber_Band_Off();
      return kNotGiven;
    }
    double pu = 0, pv = 0;
    View_Project_Point(x, y, z, pu, pv);
    int px = 0, py = 0;
    World_To_Device(pu, pv, px, py);
    // Both distances must exceed one pixel, so the window is never flat: after 100,100 the point
    // 300,101 is refused because its y differs by only 1.
    if (std::abs(px - lastX) > 1 && std::abs(py - lastY) > 1) {
      u[k] = pu;
      v[k] = pv;
      lastX = px;
      lastY = py;
      if (k == 0) Rubber_Band_From(x, y, z);
      ++k;
    } else {
      // Too close: the band stays anchored at the first corner.
      Prompt_Message(kCornerTooClose);
      Rubber_Band_From(u[0], v[0], yv::point_input::kNoDepth);
    }
  }
  Rubber_Band_Off();
  return kGiven;
}

}  // namespace

void yv::drawWindowBox(double x1, double y1, double x2, double y2) {
  const int mode = Get_Drawing_Mode();
  Set_Drawing_Mode(draw_mode::kXor);
  Move_To(x1, y1);
  Draw_Line_Segment(x2, y1);
  Draw_Line_Segment(x2, y2);
  Draw_Line_Segment(x1, y2);
  Draw_Line_Segment(x1, y1);
  Set_Drawing_Mode(mode);
  // Flushed so that the box is on the screen before the caller waits for an answer.
  flushg();
}

// Status ends as 0 for a window given and 1 for none. The corners are written before the
// confirmation, so they count only when status is 0.
void Select_Window_By_Cursor(double& x1, double& y1, double& x2, double& y2, int& status,
                             int mode) {
  status = kNotGiven;
  const int pickMode = Get_Pick_Mode();
  for (;;) {
    double u[2] = {0, 0}, v[2] = {0, 0};
    const int given = readCorners(u, v, mode);
    if (given == kNotGiven) break;
    x1 = u[0], y1 = v[0], x2 = u[1], y2 = v[1];
    // The whole view needs no confirmation.
    if (given == kWholeGiven || mode != 0 || confirmed(x1, y1, x2, y2)) {
      status = kGiven;
      break;
    }
  }
  Set_Pick_Mode(pickMode);
}

void Get_Two_Points(double& x1, double& y1, double& x2, double& y2, int& status, int prompt) {
  status = kNotGiven;
  const int message = prompt == 0 ? kTwoPointsPrompt : prompt;
  for (;;) {
    Prompt_Message(message);
    Set_Pick_Mode(0);
    int number = 0, st = 0;
    double x = 0, y = 0, z = 0;
    Get_Point(number, x, y, z, st);
    if (st >= kCancelFrom) break;
    // Must come before the transform, which overwrites x, y and z with view coordinates.
    Rubber_Band_From(x, y, z);
    View_Transform_Point(x, y, z);
    const double fx = x, fy = y;
    Set_Pick_Mode(kBandFromFirst);
    Get_Point(number, x, y, z, st);
    Set_Pick_Mode(0);
    Rubber_Band_Off();
    if (st >= kCancelFrom) break;
    View_Transform_Point(x, y, z);
    // One equal coordinate is enough to start over: 2,5 and 9,5 span no area.
    if (x == fx || y == fy) {
      Prompt_Message(kCornerTooClose);
      continue;
    }
    if (confirmed(fx, fy, x, y)) {
      x1 = fx, y1 = fy, x2 = x, y2 = y;
      status = kGiven;
      break;
    }
  }
  Set_Pick_Mode(0);
}

// Status is read as well as written: -12 takes the whole view as the first window, -2 as the
// second, and the other window is then picked without confirmation. Any other value asks for both
// with confirmation. It comes back as 1 or kCancelled; xs and ys need room for four values, two
// per window.
void Pick_Window_Pair(double* xs, double* ys, int& status) {
  constexpr int kFirstWhole = -12, kSecondWhole = -2;
  int first = 0, second = 0;
  if (status == kFirstWhole) first = 1, second = -1;
  if (status == kSecondWhole) first = -1, second = 1;
  int st = kNotGiven;
  Select_Window_By_Cursor(xs[0], ys[0], xs[1], ys[1], st, first);
  if (st == kGiven) Select_Window_By_Cursor(xs[2], ys[2], xs[3], ys[3], st, second);
  status = st == kGiven ? 1 : kCancelled;
}

void Pick_Two_Windows(double& cx1, double& cy1, double& cx2, double& cy2, double& ratio,
                      int& status) {
  double xs[4] = {}, ys[4] = {};
  Pick_Window_Pair(xs, ys, status);
  if (status != 1) return;
  double dx[4] = {}, dy[4] = {};
  for (int i = 0; i < 4; ++i) World_To_Device_Real(xs[i], ys[i], dx[i], dy[i]);
  const double w1 = std::fabs(dx[1] - dx[0]), h1 = std::fabs(dy[1] - dy[0]);
  const double w2 = std::fabs(dx[3] - dx[2]), h2 = std::fabs(dy[3] - dy[2]);
  // The smaller ratio lets the whole first box fit in the second: 200 by 100 into 100 by 80 gives
  // 0.5 and 0.8, so 0.5.
  ratio = std::min(w2 / w1, h2 / h1);
  cx1 = 0.5 * (xs[0] + xs[1]), cy1 = 0.5 * (ys[0] + ys[1]);
  cx2 = 0.5 * (xs[2] + xs[3]), cy2 = 0.5 * (ys[2] + ys[3]);
}
