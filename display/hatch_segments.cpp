// The segments of one hatch fill, through the pen or straight to the
// device's line where the pen's path would come to the same call.
#include "display/hatch_segments.h"

#include "console/output_areas.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/view_tables.h"
#include "exchange/dxf_export.h"
#include "geometry/clip_window.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/kernel_device.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"

namespace {

// Whether the pen's move and draw of a solid segment come down to one clipped
// device line of the segment's rounded window ends: a flat view, nothing
// recorded, captured, exported or diverted, no defined area, one output
// target, and the clipped (not the whole-entity) branch of the pen.
bool penDrawsClippedLine() {
  const Pen_Moves_State_Record& pm = Pen_Moves_State;
  const Draw_Switches_Record& sw = Draw_Switches;
  if (Dxf_Exchange_State.running != 0 || Dxf_Exchange_State.drawingEntity != 0) return false;
  if (pm.solidText != 0 || pm.captureFlag != 0 || pm.diversion != 0) return false;
  if (Display_State.recording != 0) return false;
  if (yv::viewIs3D() || View3D_State.currentMode > 0) return false;
  if (View_Window_State.areaKind != yv::area_kind::kNone) return false;
  if (sw.entityVisible != 0) return false;
  if (sw.nestedDepth == 0 && sw.penStep != 0 && View_Window_State.covered != 0) return false;
  if (Viewport_Output_State.drawingTarget != 1) return false;
  const int area = Get_Output_Area();
  return area == 1 || area == 10 || area > yv::kViewportWindowBase;
}

}  // namespace

yv::hatch::Segment_Sink::Segment_Sink()
    : styled_(Pen_State.colourCode >= 1), direct_(!styled_ && penDrawsClippedLine()) {}

yv::hatch::Segment_Sink::~Segment_Sink() {
  if (held_) throughPen(p_, q_);
}

void yv::hatch::Segment_Sink::add(const double* p, const double* q) {
  if (!direct_) {
    throughPen(p, q);
    return;
  }
  if (sent_++ == 0) {
    throughPen(p, q);
    return;
  }
  // The segment before goes direct; this one waits in case it is the last.
  if (held_) toDevice(p_, q_);
  for (int k = 0; k < 3; ++k) p_[k] = p[k], q_[k] = q[k];
  held_ = true;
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

void yv::hatch::Segment_Sink::toDevice(const double* p, const double* q) const {
  // The device sees the pen's move to the start as before.
  int mx = 0, my = 0;
  World_To_Device(p[0], p[1], mx, my);
  yv::kernelDevice().move(mx, my);
  double a = 0, b = 0, c = 0, d = 0;
  World_To_Device_Real(p[0], p[1], a, b);
  World_To_Device_Real(q[0], q[1], c, d);
  int r = 0;
  Clip_Segment_To_Window(a, b, c, d, r);
  if (r == 0) return;
  yv::kernelDevice().line(Nearest_Int(a), Nearest_Int(b), Nearest_Int(c), Nearest_Int(d));
}
