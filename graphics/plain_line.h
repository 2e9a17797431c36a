#pragma once
// The short path of a plain line: solid, without terminators, in a 2D view
// and drawn on the screen alone (no export, display list, capture,
// diversion, defined area or facet pass). Its two device points go straight
// to the device's move and draw or line, as the terminated line's path
// through the styled move and draw gives them, with the pen's world and
// device points left as that path leaves them.
#include <cmath>

#include "display/draw_switches.h"
#include "geometry/drawing_scale.h"
#include "graphics/chord_run.h"
#include "graphics/dash_position.h"
#include "graphics/device_point_math.h"
#include "graphics/line_batch.h"
#include "graphics/pen_state.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

struct Plain_Line_Record {
  int throughTerminators;  // set: every line takes the terminated line's path (the tests compare)
  long directLines;        // lines drawn on the short path so far
};
extern Plain_Line_Record Plain_Line_State;

namespace yv::terminator {
// Beyond this many drawing-scale units a line is drawn without its pattern.
inline constexpr double kFarLimit = 9.9e9;
}  // namespace yv::terminator

namespace yv {

namespace plain_line {
// The window test of the terminated path: a line outside the view is left
// out, one wholly inside it is drawn without clipping (the way of an
// entity inside the view), a far one is clipped. The world window's box
// alone decides while plain lines are found (Segment_In_View in a view that
// is not rotated, with nothing recorded and no defined area).
enum class In_View { kOutside, kAsFound, kInside, kFar };

inline In_View windowTest(double x1, double y1, double x2, double y2) {
  const Draw_Switches_Record& s = Draw_Switches;
  if (s.entityVisible == 0 || s.drawWithoutWindowTest == 0) {
    const int in = segmentInWorldWindow(View_Window_State, x1, y1, x2, y2);
    if (in == visibility::kOutside) return In_View::kOutside;
    return in == visibility::kInside ? In_View::kInside : In_View::kAsFound;
  }
  if (std::fabs(x1) > terminator::kFarLimit * Drawing_Scale_Common.drawingScale)
    return In_View::kFar;
  return In_View::kAsFound;
}

// The two ends on the device: the real points and their rounded pens.
struct Device_Ends {
  double ax, ay, bx, by;
  int x1, y1, x2, y2;
};

inline Device_Ends deviceEnds(const device_point::Unrotated_Mapping& m, double x1, double y1,
                              double x2, double y2) {
  Device_Ends e{};
  device_point::mapUnrotated(m, x1, y1, e.ax, e.ay);
  device_point::mapUnrotated(m, x2, y2, e.bx, e.by);
  e.x1 = device_point::nearestInt(e.ax), e.y1 = device_point::nearestInt(e.ay);
  e.x2 = device_point::nearestInt(e.bx), e.y2 = device_point::nearestInt(e.by);
  return e;
}

// The pen's world and device points at the second end, as the draw leaves
// them.
inline void penAtSecondEnd(double x2, double y2, const Device_Ends& e) {
  View_Transform_Record& vt = View_Transform;
  vt.lastWorld[0] = x2;
  vt.lastWorld[1] = y2;
  vt.devicePen[0] = e.x2;
  vt.devicePen[1] = e.y2;
}

// What the styled move leaves besides the pen: a line off the drawing
// plane has its ends in the view plane (in a 2D view they are the same
// points), and no dash is stretched.
inline void noteStyledMove(double z1, double z2) {
  Pen_State.viewPlaneTerminators = z1 != 0.0 || z2 != 0.0 ? 1 : 0;
  Dash_Position.textStretch = 1.0;
}
}  // namespace plain_line

// Draws the line between two model points when it is plain and returns
// true; false when it is not, with nothing drawn or changed.
bool drawPlainLine(double x1, double y1, double z1, double x2, double y2, double z2);
// Its two halves, for lines drawn in turn and tested once: whether lines
// drawn now are plain, with the way of their solid draw (for the entity's
// visibility flag as it is), and the drawing of a line found plain.
bool plainLinesNow(Solid_Draw_Way& way);
void drawFoundPlainLine(Solid_Draw_Way way, double x1, double y1, double z1, double x2, double y2,
                        double z2);

// Plain lines drawn in turn, with the checks of the short path, the view's
// numbers and the device's way with lines found once, at start(). While
// the device keeps its lines in the open batch, each line's device move and
// draw (or line) is collected and handed over with the others at send():
// the same calls in the same order, so the picture, the batch and the
// device's polyline end as the lines one by one leave them; the pen's world
// and device points are left at once as they would be. Nothing else may
// reach the device, change the view or the pen, or poll the input between
// start() and send().
class Plain_Line_Run {
 public:
  Plain_Line_Run() = default;
  Plain_Line_Run(const Plain_Line_Run&) = delete;
  Plain_Line_Run& operator=(const Plain_Line_Run&) = delete;
  ~Plain_Line_Run() { send(); }

  // Whether lines drawn now are plain (plainLinesNow).
  bool start();
  // drawFoundPlainLine of a line, once start() found lines plain. Inline:
  // a line wholly inside the view, kept as the device's own move and draw,
  // is most lines of a range; the others go their ways in drawAs.
  void draw(double x1, double y1, double z1, double x2, double y2, double z2) {
    using plain_line::In_View;
    const In_View in = plain_line::windowTest(x1, y1, x2, y2);
    if (in == In_View::kOutside) return;
    if (in != In_View::kInside || !keepsDraws_) {
      drawAs(in, x1, y1, z1, x2, y2, z2);
      return;
    }
    plain_line::noteStyledMove(z1, z2);
    const plain_line::Device_Ends e = plain_line::deviceEnds(mapping_, x1, y1, x2, y2);
    keepDraw({e.x1, e.y1, e.x2, e.y2});
    plain_line::penAtSecondEnd(x2, y2, e);
    ++Plain_Line_State.directLines;
  }
  // Hands the collected moves and draws or lines to the device.
  void send();

 private:
  void drawAs(plain_line::In_View in, double x1, double y1, double z1, double x2, double y2,
              double z2);

  static constexpr int kSteps = 64;
  enum class Kept { kDraws, kLines };
  // A step kept after the others, those of the other kind sent first.
  void keepDraw(const Device_Move_Draw& step) {
    if (steps_ > 0 && kept_ != Kept::kDraws) send();
    kept_ = Kept::kDraws;
    draws_[steps_++] = step;
    if (steps_ == kSteps) send();
  }
  void keepLine(const Device_Move_Line& step) {
    if (steps_ > 0 && kept_ != Kept::kLines) send();
    kept_ = Kept::kLines;
    lines_[steps_++] = step;
    if (steps_ == kSteps) send();
  }

  Solid_Draw_Way way_ = Solid_Draw_Way::kThroughDrawTo;
  device_point::Unrotated_Mapping mapping_{};
  bool keepsDraws_ = false;  // the device's own move and draw, keeping its lines
  bool keepsLines_ = false;  // the device's own move and line, keeping its lines
  Kept kept_ = Kept::kDraws;
  int steps_ = 0;
  Device_Move_Draw draws_[kSteps];
  Device_Move_Line lines_[kSteps];
};
}  // namespace yv
