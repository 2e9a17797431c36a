// The direct path of a run of solid chords: the ways in which Draw_To_3D,
// Draw_Styled_2D and Draw_Line_Segment come down to the device's draw or
// line, taken once for the run.
#include "graphics/chord_run.h"

#include <vector>

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/view_tables.h"
#include "exchange/dxf_export.h"
#include "geometry/clip_window.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/dash_position.h"
#include "graphics/device_primitives.h"
#include "graphics/device_draw_run.h"
#include "graphics/device_point_math.h"
#include "graphics/kernel_device.h"
#include "graphics/pen_line_way.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "graphics/view_window.h"

YV_ENGINE_RECORD(Chord_Run_Record, Chord_Run_State);

namespace {

using namespace yv;

using enum Solid_Draw_Way;

constexpr int kFirstSkippedStyle = 32;

}  // namespace

Solid_Draw_Way yv::solidDrawWay() {
  const Pen_Moves_State_Record& pm = Pen_Moves_State;
  const Draw_Switches_Record& s = Draw_Switches;
  const int style = Pen_State.lineStyleCode;
  const bool skippedStyle =
      (style == kConstructionCode && Pen_State.drawingStyle8 != 0) || style >= kFirstSkippedStyle;
  if (pm.solidText != 0 || pm.captureFlag != 0 || pm.areaRecording != 0 || pm.diversion != 0 ||
      s.measuringExtents != 0 || View3D_State.perspective != 0 || Dxf_Output_State.running != 0 ||
      Display_State.recording != 0 || Pen_State.colourCode > 0 || skippedStyle ||
      View_Window_State.areaKind != area_kind::kNone || !device_point::viewUnrotated())
    return kThroughDrawTo;
  switch (penLineWay()) {
    case Pen_Line_Way::kWholeEntity: return kWholeEntity;
    case Pen_Line_Way::kClipped: return kClipped;
    case Pen_Line_Way::kWholeView:
    case Pen_Line_Way::kThroughPen: break;
  }
  // With the cases above ruled out, the pen draws its lines unclipped: over
  // a wholly covered view, or in another output area.
  return Viewport_Output_State.drawingTarget != 1 ? kThroughDrawTo : kPenLines;
}

namespace {

// The way of the chord runs: the tests may send every run through Draw_To_3D.
Solid_Draw_Way chordWay() {
  return Chord_Run_State.throughDrawTo != 0 ? kThroughDrawTo : solidDrawWay();
}

// The pen left at the run's last point, as the draws one by one leave it,
// and the run's points counted.
void endRun2D(int count, const double* xyz, int penX, int penY) {
  View_Transform_Record& vt = View_Transform;
  const double* last = xyz + 3 * (count - 1);
  vt.lastWorld[0] = last[0];
  vt.lastWorld[1] = last[1];
  vt.devicePen[0] = penX;
  vt.devicePen[1] = penY;
  Chord_Run_State.directPoints += count;
}

// A whole entity's run in a 2D view with the device's own draw: the device
// points of unrotatedToDevice, rounded, with the view's numbers taken once,
// go into the device's polyline as they are made.
void drawWholeRun2D(int count, const double* xyz) {
  int lastX = 0, lastY = 0;
  draw_dev_run_mapped(count, xyz, device_point::unrotatedMappingNow(), lastX, lastY);
  endRun2D(count, xyz, lastX, lastY);
}

// A run of chords clipped to the window in a 2D view with the device's own
// line: what penClippedLine gives chord by chord, with the view's numbers
// and the window taken once and each end's place in the window found once.
// The lines go to the device's batch together.
void drawClippedRun2D(int count, const double* xyz) {
  const device_point::Unrotated_Mapping m = device_point::unrotatedMappingNow();
  const Clip_Window_Record window = Clip_Windows_Common.general;
  double fromX = 0.0, fromY = 0.0;
  device_point::mapUnrotated(m, View_Transform.lastWorld[0], View_Transform.lastWorld[1], fromX,
                             fromY);
  int penX = device_point::nearestInt(fromX), penY = device_point::nearestInt(fromY);
  bool fromInside = insideClipWindow(window, fromX, fromY);
  static std::vector<Device_Line> lines;
  lines.clear();
  for (int i = 0; i < count; ++i) {
    double toX = 0.0, toY = 0.0;
    device_point::mapUnrotated(m, xyz[3 * i], xyz[3 * i + 1], toX, toY);
    const int x = device_point::nearestInt(toX), y = device_point::nearestInt(toY);
    const bool toInside = insideClipWindow(window, toX, toY);
    if (fromInside && toInside) {
      lines.push_back({penX, penY, x, y});
    } else {
      double x1 = fromX, y1 = fromY, x2 = toX, y2 = toY;
      int visible = 1;
      Clip_Segment_To_Window(x1, y1, x2, y2, visible);
      if (visible != 0)
        lines.push_back({device_point::nearestInt(x1), device_point::nearestInt(y1),
                         device_point::nearestInt(x2), device_point::nearestInt(y2)});
    }
    penX = x;
    penY = y;
    fromX = toX;
    fromY = toY;
    fromInside = toInside;
  }
  keep_lines(lines.data(), static_cast<int>(lines.size()));
  endRun2D(count, xyz, penX, penY);
}

}  // namespace

bool yv::chordsGoDirect() { return chordWay() != kThroughDrawTo; }

namespace {

// True when Move_To_3D takes the styled path to Move_To (no pen of its own
// for text, no extents measured, no capture, recording or export), in a 2D
// view, and gives the device's own move without preparing a line type.
bool moveReachesDeviceMove() {
  const Pen_Moves_State_Record& pm = Pen_Moves_State;
  return Dash_Position.textStretch == 1.0 && pm.solidText == 0 &&
         Draw_Switches.measuringExtents == 0 && pm.captureFlag == 0 &&
         Display_State.recording == 0 && Dxf_Output_State.running == 0 &&
         Pen_State.colourCode <= 0 && !viewIs3D() && device_point::viewUnrotated() &&
         kernelDevice().move == &move_dev;
}

}  // namespace

bool yv::moveLeavesPenAsIs(double x, double y) {
  const View_Transform_Record& vt = View_Transform;
  if (vt.lastWorld[0] != x || vt.lastWorld[1] != y || !moveReachesDeviceMove()) return false;
  double dx = 0.0, dy = 0.0;
  device_point::unrotatedToDevice(x, y, dx, dy);
  const int px = device_point::nearestInt(dx), py = device_point::nearestInt(dy);
  return vt.devicePen[0] == px && vt.devicePen[1] == py && move_dev_stays(px, py);
}

// drawWholeRun2D sets the pen's world point to the run's last point and its
// device point to that point's, as unrotatedToDevice and nearestInt give it,
// and leaves the device's polyline ending there (or nothing on the screen):
// what moveLeavesPenAsIs asks of the pen and of move_dev_stays.
bool yv::runEndLeavesMoveAsIs() {
  return chordWay() == kWholeEntity && kernelDevice().draw == &draw_dev && moveReachesDeviceMove();
}

namespace {

// Every run but a whole entity's in a 2D view with the device's own draw.
// Kept out of Draw_Chords_To_3D so that the whole entity's short path, the
// usual one, does not set up this one's frame.
[[gnu::noinline]] void drawRunOtherwise(Solid_Draw_Way way, int count, const double* xyz) {
  if (way == kThroughDrawTo) {
    for (int i = 0; i < count; ++i) Draw_To_3D(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
    return;
  }
  const Kernel_Device_Calls& calls = kernelDevice();
  const bool threeD = viewIs3D();
  if (way == kClipped && calls.line == &draw_line_dev && !threeD) {
    drawClippedRun2D(count, xyz);
    return;
  }
  View_Transform_Record& vt = View_Transform;
  // The pen's device point, rounded (the device pen) and not (from its world
  // point, as the window clip takes it).
  int pen[2] = {vt.devicePen[0], vt.devicePen[1]};
  double fromX = 0.0, fromY = 0.0;
  if (way == kClipped) {
    device_point::unrotatedToDevice(vt.lastWorld[0], vt.lastWorld[1], fromX, fromY);
    pen[0] = device_point::nearestInt(fromX);
    pen[1] = device_point::nearestInt(fromY);
  }
  // The device points of a whole-entity run, drawn together after the loop
  // when the device's own draw is in force.
  const bool run = way == kWholeEntity && calls.draw == &draw_dev;
  static std::vector<int> runX, runY;
  if (run) {
    runX.resize(static_cast<std::size_t>(count));
    runY.resize(static_cast<std::size_t>(count));
  }
  // The clipped lines, handed to the device together when its own line is
  // in force: it keeps them in its open batch in the same order.
  const bool lineRun = way == kClipped && calls.line == &draw_line_dev;
  static std::vector<Device_Line> lines;
  lines.clear();
  const auto keptLine = [](int x1, int y1, int x2, int y2) { lines.push_back({x1, y1, x2, y2}); };
  double u = 0.0, v = 0.0;
  for (int i = 0; i < count; ++i) {
    const double* p = xyz + 3 * i;
    u = p[0];
    v = p[1];
    if (threeD) View_Project_Point(p[0], p[1], p[2], u, v);
    double toX = 0.0, toY = 0.0;
    device_point::unrotatedToDevice(u, v, toX, toY);
    const int x = device_point::nearestInt(toX), y = device_point::nearestInt(toY);
    if (run) {
      runX[static_cast<std::size_t>(i)] = x;
      runY[static_cast<std::size_t>(i)] = y;
    } else if (way == kWholeEntity) {
      calls.draw(x, y);
    } else if (way == kPenLines) {
      calls.line(pen[0], pen[1], x, y);
    } else if (lineRun) {
      penClippedLine(keptLine, fromX, fromY, pen[0], pen[1], toX, toY, x, y);
    } else {
      penClippedLine(calls.line, fromX, fromY, pen[0], pen[1], toX, toY, x, y);
    }
    pen[0] = x;
    pen[1] = y;
    fromX = toX;
    fromY = toY;
  }
  if (run) draw_dev_run(runX.data(), runY.data(), count);
  if (lineRun) keep_lines(lines.data(), static_cast<int>(lines.size()));
  vt.lastWorld[0] = u;
  vt.lastWorld[1] = v;
  vt.devicePen[0] = pen[0];
  vt.devicePen[1] = pen[1];
  Chord_Run_State.directPoints += count;
}

}  // namespace

void Draw_Chords_To_3D(int count, const double* xyz) {
  if (count <= 0) return;
  const Solid_Draw_Way way = chordWay();
  if (way == kWholeEntity && kernelDevice().draw == &draw_dev && !viewIs3D()) {
    drawWholeRun2D(count, xyz);
    return;
  }
  drawRunOtherwise(way, count, xyz);
}
