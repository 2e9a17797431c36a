// The short path of plain lines: what the terminated line's path comes down
// to for a solid line without terminators in a 2D view, with its checks
// made once.
#include "graphics/plain_line.h"

#include <cmath>

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "database/utilities.h"
#include "display/draw_switches.h"
#include "display/view_tables.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/chord_run.h"
#include "graphics/dash_position.h"
#include "graphics/device_draw_run.h"
#include "graphics/device_point_math.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_device.h"
#include "graphics/pen_line_way.h"
#include "graphics/pen_state.h"
#include "graphics/terminators.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "solids/model_output.h"

YV_ENGINE_RECORD(Plain_Line_Record, Plain_Line_State);

namespace {

using namespace yv;
using namespace yv::plain_line;
using enum Solid_Draw_Way;
using visibility::kInside;
using visibility::kOutside;
using visibility::kPartly;

bool withoutTerminators() {
  int shapes[2] = {0, 0}, sizes[2] = {0, 0};
  Split_Code_Nibbles(Pen_State.auxCode, shapes, sizes);
  return shapes[0] == 0 && shapes[1] == 0;
}

// The cases the terminated path draws with the styled move and a solid draw
// straight to the device: one output target, no facet pass, no dimension
// plane, a 2D view, and nothing that takes the draw elsewhere. With one
// target the way found does not hang on the entity's visibility flag.
bool plainLine() {
  return Plain_Line_State.throughTerminators == 0 && Model_Output_State.facetPass == 0 &&
         Viewport_Output_State.drawingTarget == 1 && !viewIs3D() && withoutTerminators() &&
         Transform_Flag(kDimensionPair) == 0;
}

// The styled move to the first point and the solid draw to the second, as
// Move_To and Draw_Line_Segment leave them: the device pen is the rounded
// device point.
void drawOnDevice(Solid_Draw_Way way, const device_point::Unrotated_Mapping& m, double x1,
                  double y1, double x2, double y2) {
  const Device_Ends e = deviceEnds(m, x1, y1, x2, y2);
  View_Transform_Record& vt = View_Transform;
  vt.lastWorld[0] = x1;
  vt.lastWorld[1] = y1;
  vt.devicePen[0] = e.x1;
  vt.devicePen[1] = e.y1;
  const Kernel_Device_Calls& calls = kernelDevice();
  if (way == kWholeEntity && calls.move == &move_dev && calls.draw == &draw_dev) {
    move_draw_dev(e.x1, e.y1, e.x2, e.y2);  // the device's own two in one call
  } else {
    calls.move(e.x1, e.y1);
    switch (way) {
      case kWholeEntity: calls.draw(e.x2, e.y2); break;
      case kPenLines: calls.line(e.x1, e.y1, e.x2, e.y2); break;
      case kClipped:
        penClippedLine(calls.line, e.ax, e.ay, e.x1, e.y1, e.bx, e.by, e.x2, e.y2);
        break;
      case kThroughDrawTo: break;  // ruled out before
    }
  }
  penAtSecondEnd(x2, y2, e);
}

}  // namespace

bool yv::plainLinesNow(Solid_Draw_Way& way) {
  if (!plainLine()) return false;
  way = solidDrawWay();
  return way != kThroughDrawTo;
}

void yv::drawFoundPlainLine(Solid_Draw_Way way, double x1, double y1, double z1, double x2,
                            double y2, double z2) {
  const In_View in = windowTest(x1, y1, x2, y2);
  if (in == In_View::kOutside) return;
  Draw_Switches_Record& s = Draw_Switches;
  const int visibleKept = s.entityVisible;
  if (in == In_View::kInside) {
    s.entityVisible = 1;
    way = kWholeEntity;
  } else if (in == In_View::kFar) {
    s.entityVisible = 0;
    way = solidDrawWay();
  }
  noteStyledMove(z1, z2);
  drawOnDevice(way, device_point::unrotatedMappingNow(), x1, y1, x2, y2);
  s.entityVisible = visibleKept;
  ++Plain_Line_State.directLines;
}

bool yv::Plain_Line_Run::start() {
  send();
  if (!plainLinesNow(way_)) return false;
  mapping_ = device_point::unrotatedMappingNow();
  const Kernel_Device_Calls& calls = kernelDevice();
  const bool keeping = calls.move == &move_dev && device_keeps_lines();
  keepsDraws_ = keeping && calls.draw == &draw_dev;
  keepsLines_ = keeping && calls.line == &draw_line_dev;
  return true;
}

void yv::Plain_Line_Run::drawAs(In_View in, double x1, double y1, double z1, double x2, double y2,
                                double z2) {
  if (in == In_View::kFar) {
    send();
    drawFoundPlainLine(way_, x1, y1, z1, x2, y2, z2);
    return;
  }
  const Solid_Draw_Way way = in == In_View::kInside ? kWholeEntity : way_;
  const bool kept = way == kWholeEntity ? keepsDraws_ : keepsLines_;
  if (!kept) {
    send();
    Draw_Switches_Record& s = Draw_Switches;
    const int visibleKept = s.entityVisible;
    if (in == In_View::kInside) s.entityVisible = 1;
    noteStyledMove(z1, z2);
    drawOnDevice(way, mapping_, x1, y1, x2, y2);
    s.entityVisible = visibleKept;
    ++Plain_Line_State.directLines;
    return;
  }
  noteStyledMove(z1, z2);
  const Device_Ends e = deviceEnds(mapping_, x1, y1, x2, y2);
  if (way == kWholeEntity) {
    keepDraw({e.x1, e.y1, e.x2, e.y2});
  } else if (way == kPenLines) {
    keepLine({e.x1, e.y1, true, e.x1, e.y1, e.x2, e.y2});
  } else {
    Device_Move_Line step{e.x1, e.y1, false, 0, 0, 0, 0};
    penClippedLine(
        [&step](int ax, int ay, int bx, int by) {
          step.line = true;
          step.x1 = ax, step.y1 = ay, step.x2 = bx, step.y2 = by;
        },
        e.ax, e.ay, e.x1, e.y1, e.bx, e.by, e.x2, e.y2);
    keepLine(step);
  }
  penAtSecondEnd(x2, y2, e);
  ++Plain_Line_State.directLines;
}

void yv::Plain_Line_Run::send() {
  if (steps_ == 0) return;
  if (kept_ == Kept::kDraws)
    keep_moves_and_draws(draws_, steps_);
  else
    keep_moves_and_lines(lines_, steps_);
  steps_ = 0;
}

bool yv::drawPlainLine(double x1, double y1, double z1, double x2, double y2, double z2) {
  Solid_Draw_Way way = kThroughDrawTo;
  if (!plainLinesNow(way)) return false;
  drawFoundPlainLine(way, x1, y1, z1, x2, y2, z2);
  return true;
}
