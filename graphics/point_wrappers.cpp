/*
 * Asks for points on behalf of commands and draws the echoes that follow the pointer. The three
 * Get_Point routines select output area 1, read through Read_Locator_Point and differ in how they
 * treat the last-point key and what they keep. The rubber band has a model anchor and a device
 * anchor in Point_Wrapper_State. The drag echo snaps the cursor to the grid, bends it by the
 * constraint and then draws by Pen_State.highlightMode; its circle modes work in local axes and
 * use the centre held in the same record.
 */
#include "graphics/point_wrappers.h"

#include <cmath>
#include <cstdlib>

#include "attributes/session_flags.h"
#include "base/engine_reset.h"
#include "commands/drag_echoes.h"
#include "console/locator_point.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/auto_save.h"
#include "display/drag_echoes.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "geometry/drawing_scale.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"
#include "graphics/device_primitives.h"
#include "graphics/grid_state.h"
#include "graphics/input_state.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/rubber_band.h"
#include "graphics/kernel_device.h"
#include "graphics/world_coordinates.h"
#include "gui/echo_callbacks.h"
#include "symbols/dimension_echo.h"

YV_ENGINE_RECORD(Point_Wrapper_State_Record, Point_Wrapper_State);

using namespace yv::point_input;
using yv::locator_key::kFirstButton;
using yv::locator_key::kLastPoint;
using yv::locator_key::kSecondButton;

namespace {

void keepPoint(double* to, double x, double y, double z) {
  to[0] = x;
  to[1] = y;
  to[2] = z;
}

void setGestureLock(int on) { set_gesture_lock(on); }

}  // namespace

void Get_Point_And_Key(double& x, double& y, double& z, int& key) {
  Select_Output_Area(1);
  Read_Locator_Point(key, x, y, z, kReaderMode);
  if (key == kLastPoint) {
    yv::lastPoint(x, y, z);
    key = kFirstButton;
  }
  // A cancelled read leaves here, so lastPicked still holds the former point and no answer is
  // recorded. Key 9 has become key 1 by now.
  if (key > kSecondButton) return;
  keepPoint(Point_Wrapper_State.lastPicked, x, y, z);
  // A presentation shows the audience where each point was given.
  Show_Auto_Hand(x, y, z);
  // The flag is raised for the second button only while the answer is recorded, then goes back to
  // its former value.
  const int saved = Point_Input_State.secondButton;
  if (key == kSecondButton) Point_Input_State.secondButton = 1;
  Record_Point_Answer(x, y, z);
  Point_Input_State.secondButton = saved;
}

void Get_Point_With_Mode(double& x, double& y, double& z, int& key, int readerMode, int inputWord) {
  Select_Output_Area(1);
  setGestureLock(1);
  Pen_State.pointInputWord = inputWord;
  Read_Locator_Point(key, x, y, z, readerMode);
  Pen_State.pointInputWord = 0;
  if (key == kLastPoint) {
    yv::lastPoint(x, y, z);
    key = kFirstButton;
  }
  yv::keepLastPoint(x, y, z);
  setGestureLock(0);
}

void Get_Point_Plain(double& x, double& y, double& z, int& key) {
  Select_Output_Area(1);
  Read_Locator_Point(key, x, y, z, kReaderMode);
  if (key == kLastPoint) yv::lastPoint(x, y, z);
}

void Set_Pick_Mode(int n) { Output_Area_State.pickMode = n; }
int Get_Pick_Mode() { return Output_Area_State.pickMode; }

void Rubber_Band_From(double x, double y, double z) {
  Point_Wrapper_State_Record& s = Point_Wrapper_State;
  s.anchor[0] = x;
  s.anchor[1] = y;
  // Without a depth, x and y go on as view coordinates: the old anchor z stays and no last point
  // is kept. With one, the point is kept before View_Transform_Point overwrites the anchor in
  // place.
  if (z != kNoDepth) {
    s.anchor[2] = z;
    yv::keepLastPoint(x, y, z);
    View_Transform_Point(s.anchor[0], s.anchor[1], s.anchor[2]);
  }
  if (Viewport_Layout.count > 1) {
    int px = 0, py = 0, n = 0;
    pick_viewport(px, py, n);
    // The viewport is selected before World_To_Device, so that the anchor is converted for the
    // area just picked.
    if (n > yv::kViewportWindowBase) Select_Output_Area(n);
  }
  int dx = 0, dy = 0;
  World_To_Device(s.anchor[0], s.anchor[1], dx, dy);
  Start_Rubber_Band_Device(dx, dy);
}

void Start_Rubber_Band_Device(int dx, int dy) {
  Output_Area_State.rubberAnchor[0] = Point_Wrapper_State.anchorDevice[0] = dx;
  Output_Area_State.rubberAnchor[1] = Point_Wrapper_State.anchorDevice[1] = dy;
  if (std::max(std::abs(dx), std::abs(dy)) < kDeviceLimit) {
    set_rubber_band_start(dx, dy);
  } else {
    Prompt_Message(kFarAnchorMessage);
  }
}

void Erase_Rubber_Band() {
  if (Viewport_Layout.count > 1) return;
  set_rubber_band_start(Output_Area_State.rubberAnchor[0], Output_Area_State.rubberAnchor[1]);
}

void Constrain_Cursor_Point(double& x, double& y, double& z) {
  const int mode = Pen_State.snapMode;
  if (mode == kModeNoConstraint1 || mode == kModeNoConstraint2) return;
  const int lock = Check_Command_Lock();
  // Mode 17 constrains even without the command lock, while other modes need it. A lock of 1
  // chooses the angle constraint in 3D as well.
  if (mode != kModeAxisConstraint && lock == 0) return;
  double base[3];
  yv::lastPoint(base[0], base[1], base[2]);
  if (Is_3D_Active() == 0 || lock == 1) {
    if (Point_Input_State.angleIncrement <= kSmallestAngleStep) return;
    double bx = base[0], by = base[1], bz = base[2];
    World_To_Local(bx, by, bz);
    World_To_Local(x, y, z);
    Snap_Angle_Increment(bx, by, x, y, Point_Input_State.angleIncrement,
                         Degrees_To_Radians(Point_Input_State.angleOffset), 0);
    // The snapped point is put on the local plane z = 0 before it returns to world axes.
    z = 0.0;
    Local_To_World(x, y, z);
    return;
  }
  // The axis with the largest difference wins; a later one only when
  // strictly larger.
  double p[3] = {x, y, z};
  // From base (0, 0, 0) the point (3, -5, 5) gives axis 1: y beats x by 5 to 3, z only ties, and
  // the result is (0, -5, 0).
  int axis = 0;
  double largest = std::fabs(p[0] - base[0]);
  for (int k = 1; k < 3; ++k) {
    const double d = std::fabs(p[k] - base[k]);
    if (d > largest) {
      largest = d;
      axis = k;
    }
  }
  for (int k = 0; k < 3; ++k)
    if (k != axis) p[k] = base[k];
  x = p[0];
  y = p[1];
  z = p[2];
}

namespace {

// Mode 3 takes the middle between the first reference point and the cursor as centre: (0, 0) and
// (10, 4) give (5, 2). Mode 4 finds it from two reference points and the cursor. The other circle
// modes use the centre already in the record, which must be in local axes.
void circleEcho(int mode, double x, double y, double z) {
  double* centre = Point_Wrapper_State.echoCentre;
  const double(&ref)[2][3] = Point_Input_State.dragReference;
  double px = x, py = y, pz = z;
  World_To_Local(px, py, pz);
  double r1[3] = {ref[0][0], ref[0][1], ref[0][2]};
  World_To_Local(r1[0], r1[1], r1[2]);
  if (mode == kMidpointCircle) {
    centre[0] = (r1[0] + px) / 2.0;
    centre[1] = (r1[1] + py) / 2.0;
  } else if (mode == kThreePointCircle) {
    double r2[3] = {ref[1][0], ref[1][1], ref[1][2]};
    World_To_Local(r2[0], r2[1], r2[2]);
    Circle_Centre_3_Points(r1[0], r1[1], r2[0], r2[1], px, py, centre[0], centre[1]);
  }
  Draw_Echo_Circle(centre[0], centre[1], px, py);
}

}  // namespace

void Draw_Drag_Echo(double x, double y, double z) {
  Rubber_Band_Off();
  if (Session_Flags.dragEchoFactor == 0.0) return;
  Snap_To_Grid(x, y, z, yv::grid::kOnlyWhileOn);
  Constrain_Cursor_Point(x, y, z);
  const double savedSize = Drawing_Scale_Common.sizeFactor;
  // The scaled size also sets the chord length in Draw_Echo_Circle, so a larger factor gives a
  // coarser circle. The early return comes before this, so the saved size is restored on every way
  // out.
  Drawing_Scale_Common.sizeFactor *= Session_Flags.dragEchoFactor;
  Select_Output_Area(0);
  Set_Area_Pen_Mode(0);
  const int mode = Pen_State.highlightMode;
  if (mode >= 1 && mode <= kLastCircleEcho) {
    circleEcho(mode, x, y, z);
  } else if (mode >= kFirstConstructionEcho && mode <= kLastConstructionEcho) {
    Echo_Point_Construction(x, y, z);
  } else {
    switch (mode) {
      case kDimensionEcho: Echo_Dimension(x, y, z); break;
      case kOffsetLineEcho: Echo_Pick_Offset_Line(x, y, z); break;
      case kRectangleEcho: Echo_Pick_Rectangle(x, y, z); break;
      case kCallbackEcho: Run_Echo_Callbacks(x, y, z); break;
      case kCurveEcho: Echo_Curve(x, y, z); break;
      default: break;  // 78 and the rest: nothing
    }
  }
  Drawing_Scale_Common.sizeFactor = savedSize;
}

void Draw_Echo_Circle(double cx, double cy, double px, double py) {
  double r = 0.0, direction = 0.0;
  Length_And_Angle_2D(cx, cy, px, py, r, direction);
  const double step = Drawing_Scale_Common.sizeFactor * Drawing_Scale_Common.drawingScale;
  // One chord per step of the circumference, plus two: r = 5 with step 1 gives 31 + 2 = 33 chords,
  // while r = 10 gives 64, cut to 60 below.
  const double steps = std::trunc(r * kTurn / step) + 2.0;
  // Written as a negated test so that a NaN, from a zero radius over a zero step, is refused too;
  // infinity fails the second test. The cast to int below relies on both.
  if (!(steps > 0.0) || steps >= kMaxEchoSteps) return;
  Set_Drawing_Mode(yv::draw_mode::kXor);
  const int n = std::clamp(static_cast<int>(steps), 1, kMaxChords);
  const double dc = std::cos(kTurn / n), ds = std::sin(kTurn / n);
  auto toDevice = [](double x, double y, int& dx, int& dy) {
    double z = 0.0;
    Local_To_World(x, y, z);
    View_Transform_Point(x, y, z);
    World_To_Device(x, y, dx, dy);
  };
  double c = 1.0, s = 0.0;
  int x0 = 0, y0 = 0;
  toDevice(cx + r, cy, x0, y0);
  for (int i = 0; i < n; ++i) {
    // Each turn rotates (c, s) by one chord angle, so cosine and sine are computed only once. The
    // new cosine waits in nc because the line for s still needs the old one.
    const double nc = c * dc - s * ds;
    s = s * dc + c * ds;
    c = nc;
    int x1 = 0, y1 = 0;
    toDevice(cx + r * c, cy + r * s, x1, y1);
    yv::kernelDevice().line(x0, y0, x1, y1);
    // The next chord starts at the same rounded pixel where this one ended, so rounding opens no
    // gaps.
    x0 = x1;
    y0 = y1;
  }
}
