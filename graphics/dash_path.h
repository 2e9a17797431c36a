#pragma once
// Where the pattern engine sends the dashes (pen down) and gaps (pen up) of
// one segment. In general each goes through the kernel's move and draw. On
// the plain screen path (one viewport, no defined area, no diversion, no
// recording or export, an unrotated view) they go straight to the device
// with what the move and draw would give: each point is transformed once, a
// dash is clipped to the window only when an end lies outside it (the
// dashes of a segment already clipped to the window rarely do), the dashes
// of an entity wholly inside the view continue the polyline, and the pen's
// world and device points are kept as the move and draw keep them.
#include "graphics/dash_position.h"
#include "graphics/device_point_math.h"
#include "graphics/kernel_device.h"
#include "graphics/line_batch.h"
#include "graphics/line_patterns.h"
#include "graphics/pen_line_way.h"
#include "graphics/pen_moves.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace yv::pattern {

// Off: every dash and gap goes through the kernel's move and draw (the
// tests compare the two ways).
inline bool directDashes = true;

class Dash_Path {
 public:
  // allowed: nothing else moves the pen while the segment is laid.
  explicit Dash_Path(bool allowed) : way_(allowed ? directWay() : kThroughKernel) {
    if (way_ == kThroughKernel) return;
    collapsing_ = way_ == kClipped && calls_.move == &move_dev && calls_.line == &draw_line_dev &&
                  device_keeps_lines();
    device_point::unrotatedToDevice(View_Transform.lastWorld[0], View_Transform.lastWorld[1],
                                    fromX_, fromY_);
    fromPen_[0] = device_point::nearestInt(fromX_);
    fromPen_[1] = device_point::nearestInt(fromY_);
  }
  ~Dash_Path() {
    if (pendingMove_) calls_.move(pending_[0], pending_[1]);
  }
  Dash_Path(const Dash_Path&) = delete;
  Dash_Path& operator=(const Dash_Path&) = delete;

  // The pen to (x, y) as Pattern_Step takes it: a draw for a dash, else a
  // move.
  void step(double x, double y, int state) {
    if (way_ == kThroughKernel) {
      Pattern_Step(x, y, state);
      return;
    }
    double toX = 0.0, toY = 0.0;
    device_point::unrotatedToDevice(x, y, toX, toY);
    const int penX = device_point::nearestInt(toX), penY = device_point::nearestInt(toY);
    if (state != kDash) {
      if (collapsing_ && moved_) {
        pendingMove_ = true;
        pending_[0] = penX;
        pending_[1] = penY;
      } else {
        calls_.move(penX, penY);
        moved_ = true;
      }
    } else if (way_ == kWholeEntity) {
      calls_.draw(penX, penY);
    } else {
      penClippedLine(calls_.line, fromX_, fromY_, fromPen_[0], fromPen_[1], toX, toY, penX, penY);
    }
    View_Transform.lastWorld[0] = x;
    View_Transform.lastWorld[1] = y;
    View_Transform.devicePen[0] = penX;
    View_Transform.devicePen[1] = penY;
    fromX_ = toX;
    fromY_ = toY;
    fromPen_[0] = penX;
    fromPen_[1] = penY;
  }

 private:
  enum Way {
    kThroughKernel,
    kWholeEntity,  // the entity lies wholly inside the view: the draw continues the polyline
    kClipped,      // each dash clipped to the window and drawn as a line
  };

  // The way under which Move_To and Draw_Line_Segment come down to the
  // device's move and draw or to the window clip and the device's line; the
  // dashes are taken to the device by the unrotated view's arithmetic.
  static Way directWay() {
    if (!directDashes || Dash_Position.dashEndAllowance > 0.0 || !device_point::viewUnrotated())
      return kThroughKernel;
    switch (penLineWay()) {
      case Pen_Line_Way::kWholeEntity: return kWholeEntity;
      case Pen_Line_Way::kClipped: return kClipped;
      case Pen_Line_Way::kWholeView:
      case Pen_Line_Way::kThroughPen: break;
    }
    return kThroughKernel;
  }

  const Way way_;
  Kernel_Device_Calls& calls_ = kernelDevice();
  double fromX_ = 0.0, fromY_ = 0.0;  // the pen's device point, not rounded
  int fromPen_[2] = {0, 0};           // and rounded
  // While the device keeps its lines, the moves after the first one wait:
  // only the last of them reaches the device, at the end of the segment.
  bool collapsing_ = false, moved_ = false, pendingMove_ = false;
  int pending_[2] = {0, 0};
};

}  // namespace yv::pattern
