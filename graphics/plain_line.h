#pragma once
// The short path of a plain line: solid, without terminators, in a 2D view
// and drawn on the screen alone (no export, display list, capture,
// diversion, defined area or facet pass). Its two device points go straight
// to the device's move and draw or line, as the terminated line's path
// through the styled move and draw gives them, with the pen's world and
// device points left as that path leaves them.
#include "graphics/chord_run.h"
#include "graphics/device_point_math.h"
#include "graphics/line_batch.h"

struct Plain_Line_Record {
  int throughTerminators;  // set: every line takes the terminated line's path (the tests compare)
  long directLines;        // lines drawn on the short path so far
};
extern Plain_Line_Record Plain_Line_State;

namespace yv {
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
  // drawFoundPlainLine of a line, once start() found lines plain.
  void draw(double x1, double y1, double z1, double x2, double y2, double z2);
  // Hands the collected moves and draws or lines to the device.
  void send();

 private:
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
