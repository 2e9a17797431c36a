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
#include "console/output_areas.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/view_tables.h"
#include "exchange/dxf_export.h"
#include "geometry/clip_window.h"
#include "graphics/dash_position.h"
#include "graphics/device_point_math.h"
#include "graphics/kernel_device.h"
#include "graphics/line_batch.h"
#include "graphics/line_patterns.h"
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
      if (device_point::insideClipWindow(fromX_, fromY_) &&
          device_point::insideClipWindow(toX, toY)) {
        calls_.line(fromPen_[0], fromPen_[1], penX, penY);
      } else {
        double a = fromX_, b = fromY_, c = toX, d = toY;
        int visible = 1;
        Clip_Segment_To_Window(a, b, c, d, visible);
        if (visible != 0)
          calls_.line(device_point::nearestInt(a), device_point::nearestInt(b),
                      device_point::nearestInt(c), device_point::nearestInt(d));
      }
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
  // device's move and draw or to the window clip and the device's line.
  static Way directWay() {
    const Draw_Switches_Record& s = Draw_Switches;
    if (!directDashes || Dash_Position.dashEndAllowance > 0.0 || Dxf_Exchange_State.running != 0 ||
        Dxf_Exchange_State.drawingEntity != 0 || Display_State.recording != 0 ||
        View_Window_State.areaKind != area_kind::kNone || Pen_Moves_State.diversion != 0 ||
        !device_point::viewUnrotated())
      return kThroughKernel;
    if (s.entityVisible != 0) return kWholeEntity;
    const int area = Get_Output_Area();
    const bool whole = s.nestedDepth == 0 && s.penStep != 0 && View_Window_State.covered != 0;
    if (whole || Viewport_Output_State.drawingTarget != 1 ||
        !(area == 1 || area == 10 || area > kViewportWindowBase))
      return kThroughKernel;
    return kClipped;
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
