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
void drawOnDevice(Solid_Draw_Way way, double x1, double y1, double x2, double y2) {
  const device_point::Unrotated_Mapping m = device_point::unrotatedMappingNow();
  double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
  device_point::mapUnrotated(m, x1, y1, ax, ay);
  device_point::mapUnrotated(m, x2, y2, bx, by);
  const int penX1 = device_point::nearestInt(ax), penY1 = device_point::nearestInt(ay);
  const int penX2 = device_point::nearestInt(bx), penY2 = device_point::nearestInt(by);
  View_Transform_Record& vt = View_Transform;
  vt.lastWorld[0] = x1;
  vt.lastWorld[1] = y1;
  vt.devicePen[0] = penX1;
  vt.devicePen[1] = penY1;
  const Kernel_Device_Calls& calls = kernelDevice();
  if (way == kWholeEntity && calls.move == &move_dev && calls.draw == &draw_dev) {
    move_draw_dev(penX1, penY1, penX2, penY2);  // the device's own two in one call
  } else {
    calls.move(penX1, penY1);
    switch (way) {
      case kWholeEntity: calls.draw(penX2, penY2); break;
      case kPenLines: calls.line(penX1, penY1, penX2, penY2); break;
      case kClipped: penClippedLine(calls.line, ax, ay, penX1, penY1, bx, by, penX2, penY2); break;
      case kThroughDrawTo: break;  // ruled out before
    }
  }
  vt.lastWorld[0] = x2;
  vt.lastWorld[1] = y2;
  vt.devicePen[0] = penX2;
  vt.devicePen[1] = penY2;
}

}  // namespace

bool yv::plainLinesNow(Solid_Draw_Way& way) {
  if (!plainLine()) return false;
  way = solidDrawWay();
  return way != kThroughDrawTo;
}

void yv::drawFoundPlainLine(Solid_Draw_Way way, double x1, double y1, double z1, double x2,
                            double y2, double z2) {
  // The window test of the terminated path: a line outside the view is left
  // out, one wholly inside it is drawn without clipping (the way of an
  // entity inside the view), a far one is clipped.
  Draw_Switches_Record& s = Draw_Switches;
  const int visibleKept = s.entityVisible;
  if (s.entityVisible == 0 || s.drawWithoutWindowTest == 0) {
    int in = kPartly;
    Segment_In_View(x1, y1, x2, y2, in);
    if (in == kOutside) return;
    if (in == kInside) {
      s.entityVisible = 1;
      way = kWholeEntity;
    }
  } else if (std::fabs(x1) > terminator::kFarLimit * Drawing_Scale_Common.drawingScale) {
    s.entityVisible = 0;
    way = solidDrawWay();
  }
  // A line off the drawing plane has its ends in the view plane; in a 2D
  // view they are the same points.
  Pen_State.viewPlaneTerminators = z1 != 0.0 || z2 != 0.0 ? 1 : 0;
  Dash_Position.textStretch = 1.0;  // as the styled move sets it
  drawOnDevice(way, x1, y1, x2, y2);
  s.entityVisible = visibleKept;
  ++Plain_Line_State.directLines;
}

bool yv::drawPlainLine(double x1, double y1, double z1, double x2, double y2, double z2) {
  Solid_Draw_Way way = kThroughDrawTo;
  if (!plainLinesNow(way)) return false;
  drawFoundPlainLine(way, x1, y1, z1, x2, y2, z2);
  return true;
}
