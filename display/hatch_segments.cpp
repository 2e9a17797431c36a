// The segments of one hatch fill, through the pen or straight to the
// device's line where the pen's path would come to the same call.
#include "display/hatch_segments.h"

#include <cmath>

#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/device_point_math.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_device.h"
#include "graphics/line_batch.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_line_way.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "graphics/world_coordinates.h"

// The pen's 3D move and draw of a solid segment come down to its 2D move and
// draw in a flat view with nothing captured or drawn as facets; the way of
// the 2D pen then tells whether they give one clipped device line of the
// rounded window ends, or a move and a draw continuing the polyline.
yv::hatch::Segment_Sink::Way yv::hatch::Segment_Sink::wayNow(bool styled) {
  const Pen_Moves_State_Record& pm = Pen_Moves_State;
  if (styled || pm.solidText != 0 || pm.captureFlag != 0) return Way::kThroughPen;
  if (yv::viewIs3D() || View3D_State.currentMode > 0) return Way::kThroughPen;
  switch (yv::penLineWay()) {
    case yv::Pen_Line_Way::kClipped: return Way::kClipped;
    case yv::Pen_Line_Way::kWholeEntity: return Way::kWholeEntity;
    case yv::Pen_Line_Way::kWholeView: return Way::kWholeView;
    case yv::Pen_Line_Way::kThroughPen: break;
  }
  return Way::kThroughPen;
}

namespace {

// Bounds within +-2^30: a point on or inside the window rounds without
// reaching the int range's ends (false for NaN bounds).
bool windowWellInsideIntRange(const Clip_Window_Record& w) {
  constexpr double kWell = 1073741824.0;
  return std::fabs(w.xMin) < kWell && std::fabs(w.xMax) < kWell && std::fabs(w.yMin) < kWell &&
         std::fabs(w.yMax) < kWell;
}

}  // namespace

yv::hatch::Segment_Sink::Segment_Sink()
    : styled_(Pen_State.colourCode >= 1),
      way_(wayNow(styled_)),
      unrotated_(yv::device_point::viewUnrotated()),
      mapping_(yv::device_point::unrotatedMappingNow()),
      window_(Clip_Windows_Common.general),
      windowInRange_(windowWellInsideIntRange(window_)) {}

yv::hatch::Segment_Sink::~Segment_Sink() {
  if (held_ && keeping_ > 0) {
    // The last segment is among the kept ones; the pen is then left where
    // its move and draw of that segment leave it in a flat view.
    sendKept();
    penAt(q_);
    return;
  }
  sendKept();
  if (held_) throughPen(p_, q_);
}

// What the pen's 3D draw to q leaves in a flat view: q as the last model
// point, its view point as the last world point and that point's device
// pen.
void yv::hatch::Segment_Sink::penAt(const double* q) {
  View_Transform_Record& t = View_Transform;
  double x = q[0], y = q[1], z = q[2];
  t.last3D[0] = x, t.last3D[1] = y, t.last3D[2] = z;
  View_Transform_Point(x, y, z);
  t.lastWorld[0] = x, t.lastWorld[1] = y;
  World_To_Device(x, y, t.devicePen[0], t.devicePen[1]);
}

void yv::hatch::Segment_Sink::throughPen(const double* p, const double* q) const {
  if (styled_) {
    Move_To_3D(p[0], p[1], p[2]);
    Draw_To_3D(q[0], q[1], q[2]);
  } else {
    Move_To_XYZ(p[0], p[1], p[2]);
    Draw_To(q[0], q[1], q[2]);
  }
}

// The device keeps its lines in the open batch (Line_Batch): the moves and
// lines, or the moves and draws, are collected and handed over together.
bool yv::hatch::Segment_Sink::keepingNow() {
  const Kernel_Device_Calls& device = yv::kernelDevice();
  if (device.move != &move_dev || !device_keeps_lines()) return false;
  switch (way_) {
    case Way::kClipped:
    case Way::kWholeView: return device.line == &draw_line_dev;
    case Way::kWholeEntity: return device.draw == &draw_dev;
    case Way::kThroughPen: break;
  }
  return false;
}

void yv::hatch::Segment_Sink::sendKept() {
  if (keptSteps_ == 0) return;
  if (way_ == Way::kWholeEntity)
    keep_moves_and_draws(kept_.draws, keptSteps_);
  else
    keep_moves_and_lines(kept_.lines, keptSteps_);
  keptSteps_ = 0;
}

void yv::hatch::Segment_Sink::keepClipped(Device_Move_Line& step, double a, double b, double c,
                                          double d) {
  const int ax = device_point::nearestInt(a), ay = device_point::nearestInt(b);
  const int cx = device_point::nearestInt(c), cy = device_point::nearestInt(d);
  step.moveX = ax;
  step.moveY = ay;
  step.line = false;
  penClippedLine(
      [&step](int x1, int y1, int x2, int y2) {
        step.line = true;
        step.x1 = x1, step.y1 = y1, step.x2 = x2, step.y2 = y2;
      },
      a, b, ax, ay, c, d, cx, cy);
}

void yv::hatch::Segment_Sink::toDevice(const double* p, const double* q) {
  using namespace yv;
  if (unrotated_) {
    if (keeping_ == 0) keeping_ = keepingNow() ? 1 : -1;
    if (keeping_ > 0) {
      keepStep(p, q);
      return;
    }
    // Each end transformed once; the pen's move is the rounded start, and
    // ends inside the window are left as they are by the clip.
    double a = 0, b = 0, c = 0, d = 0;
    device_point::unrotatedToDevice(p[0], p[1], a, b);
    device_point::unrotatedToDevice(q[0], q[1], c, d);
    const int ax = device_point::nearestInt(a), ay = device_point::nearestInt(b);
    const int cx = device_point::nearestInt(c), cy = device_point::nearestInt(d);
    Kernel_Device_Calls& device = yv::kernelDevice();
    device.move(ax, ay);
    if (way_ == Way::kWholeEntity) {
      device.draw(cx, cy);
      return;
    }
    if (way_ == Way::kWholeView) {
      device.line(ax, ay, cx, cy);
      return;
    }
    penClippedLine(device.line, a, b, ax, ay, c, d, cx, cy);
    return;
  }
  // The device sees the pen's move to the start as before.
  Kernel_Device_Calls& device = yv::kernelDevice();
  int mx = 0, my = 0;
  World_To_Device(p[0], p[1], mx, my);
  device.move(mx, my);
  if (way_ == Way::kWholeEntity) {
    // The entity lies inside the view: the draw goes on from the move.
    int dx = 0, dy = 0;
    World_To_Device(q[0], q[1], dx, dy);
    device.draw(dx, dy);
    return;
  }
  if (way_ == Way::kWholeView) {
    // The whole drawing lies in the view: the line between the rounded
    // pens, as the pen's whole-view branch draws it.
    int dx = 0, dy = 0;
    World_To_Device(q[0], q[1], dx, dy);
    device.line(mx, my, dx, dy);
    return;
  }
  double a = 0, b = 0, c = 0, d = 0;
  World_To_Device_Real(p[0], p[1], a, b);
  World_To_Device_Real(q[0], q[1], c, d);
  penClippedLine(device.line, a, b, device_point::nearestInt(a), device_point::nearestInt(b), c, d,
                 device_point::nearestInt(c), device_point::nearestInt(d));
}
