// Moves and draws to 2D world and 3D model points, with the export, model
// output, display list, capture, line diversion and the clipped drawing into
// every active viewport.
#include "graphics/pen_moves.h"

#include "attributes/session_flags.h"
#include "console/output_areas.h"
#include "database/pens.h"
#include "display/capture_buffer.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "exchange/dxf_export.h"
#include "geometry/clip_window.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_points.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/device_services.h"
#include "graphics/kernel_device.h"
#include "graphics/line_batch.h"
#include "graphics/pen_state.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "solids/model_output.h"

using namespace yv;

namespace {

Pen_Moves_State_Record& pm() { return Pen_Moves_State; }
View_Transform_Record& vt() { return View_Transform; }

bool exportRunning() { return Dxf_Output_State.running != 0; }

void setExportPoint(double x, double y, double z, bool is2D) {
  pm().exportPoint[0] = x;
  pm().exportPoint[1] = y;
  pm().exportPoint[2] = z;
  pm().exportPointIs2D = is2D ? 1 : 0;
}

// The export current point in model coordinates.
void exportPointInModel(double& x, double& y, double& z) {
  x = pm().exportPoint[0];
  y = pm().exportPoint[1];
  z = pm().exportPoint[2];
  // A point stored by a 2D move or draw is still in view coordinates, so it is converted here when
  // some view is 3D; a point stored by a 3D call is a model point and must not be converted again.
  if (Any_View_Is_3D(0) != 0 && pm().exportPointIs2D != 0) View_Point_To_Model(x, y, z);
}

// Display list items hold model points, so the view point is taken back through the view, starting
// from depth 0, before it is recorded.
void recordViewPoint(int code, double x, double y) {
  double depth = 0.0;
  View_Unproject_Point(x, y, depth);
  Record_Display_Item(code, x, y, depth);
}

// Keeps the recording flag of the display list for one call.
struct RecordingKept {
  // Read when the guard is made, so the guard must stand before the flag is cleared; the
  // destructor then puts the value back on every return path.
  int value = Display_State.recording;
  ~RecordingKept() { Display_State.recording = value; }
};

// Takes world coordinates, not device pixels. The sign of the diversion picks the receiver, and
// zero sends nothing.
void divert(double x1, double y1, double x2, double y2) {
  if (pm().diversion > 0)
    kernelDevice().plotLine(x1, y1, x2, y2);
  else if (pm().diversion < 0)
    kernelDevice().strokeLine(x1, y1, x2, y2);
}

bool areaDefined() { return View_Window_State.areaKind != area_kind::kNone; }

// Clips a world segment to the defined area; false when nothing remains.
bool clipToArea(double& x1, double& y1, double& x2, double& y2) {
  const int kind = View_Window_State.areaKind;
  if (kind == area_kind::kNone) return true;
  int r = 0;
  // The ends are shortened in place. A circular area then cuts what the window clip left, so
  // either step can reject the segment.
  Clip_Segment_To_Window_2(x1, y1, x2, y2, r);
  if (r == 0) return false;
  if (kind == area_kind::kCircle) {
    Clip_Segment_To_Circle(x1, y1, x2, y2, r);
    if (r == 0) return false;
  }
  return true;
}

void setDevicePen(double x, double y) {
  World_To_Device(x, y, vt().devicePen[0], vt().devicePen[1]);
}

// One viewport's share of the clipped path.
void drawClipped(double x, double y) {
  // In the whole-view case the line starts at the rounded device pen and skips all clipping, so
  // devicePen must already belong to the selected viewport.
  const bool whole = Draw_Switches.nestedDepth == 0 &&
                     (Draw_Switches.entityVisible != 0 || Draw_Switches.penStep != 0) &&
                     View_Window_State.covered != 0;
  if (whole) {
    if (Viewport_Layout.count < 2 && pm().diversion != 0)
      divert(vt().lastWorld[0], vt().lastWorld[1], x, y);
    int dx = 0, dy = 0;
    World_To_Device(x, y, dx, dy);
    kernelDevice().line(vt().devicePen[0], vt().devicePen[1], dx, dy);
    return;
  }
  double x1 = vt().lastWorld[0], y1 = vt().lastWorld[1], x2 = x, y2 = y;
  if (!clipToArea(x1, y1, x2, y2)) return;
  double a = 0, b = 0, c = 0, d = 0;
  World_To_Device_Real(x1, y1, a, b);
  World_To_Device_Real(x2, y2, c, d);
  int r = 0;
  Clip_Segment_To_Window(a, b, c, d, r);
  if (r == 0) return;
  // The diversion gets the clipped piece, not the full segment, so the device ends are turned back
  // into world coordinates for it.
  if (pm().diversion != 0) {
    double w1 = 0, v1 = 0, w2 = 0, v2 = 0;
    Device_To_World_Real(a, b, w1, v1);
    Device_To_World_Real(c, d, w2, v2);
    divert(w1, v1, w2, v2);
  }
  kernelDevice().line(Nearest_Int(a), Nearest_Int(b), Nearest_Int(c), Nearest_Int(d));
}

}  // namespace

// The decision is kept in on_, so the destructor ends a batch only if this object began one, even
// when the drawing target changes in between.
yv::Line_Batch::Line_Batch(bool on) : on_(on && Viewport_Output_State.drawingTarget <= 1) {
  if (on_) begin_line_batch();
}

yv::Line_Batch::~Line_Batch() {
  if (on_) end_line_batch();
}

// During export only the export point moves; the device pen and the last world point stay as they
// were.
void Move_To(double x, double y) {
  if (exportRunning()) {
    setExportPoint(x, y, 0.0, true);
  } else {
    setDevicePen(x, y);
    kernelDevice().move(vt().devicePen[0], vt().devicePen[1]);
    vt().lastWorld[0] = x;
    vt().lastWorld[1] = y;
  }
  if (Display_State.recording != 0) recordViewPoint(kListMove, x, y);
}

void Move_To_XYZ(double x, double y, double z) {
  if (exportRunning()) {
    setExportPoint(x, y, z, false);
    return;
  }
  if (pm().solidText != 0 && Model_Output_State.active != 0) {
    setExportPoint(x, y, z, false);
    return;
  }
  RecordingKept kept;
  if (Display_State.recording != 0) {
    Record_Display_Item(kListMove, x, y, z);
    // The model point has just been recorded. With the flag left on, Move_To at the end would
    // record the same move a second time as a view point.
    Display_State.recording = 0;
  }
  if (pm().captureFlag != 0) {
    Capture_Point(capture::kMove, x, y, z);
    // A count of 0 or more means the capture has taken the move and the screen is left alone; with
    // a negative count the move goes on to the device.
    if (Capture_Buffer.count >= 0) return;
  }
  double u = x, v = y, depth = z;
  // A negative mode projects the point, a positive one transforms it with its depth, and mode 0
  // uses x and y as they are.
  const int mode = View3D_State.currentMode;
  if (mode < 0) {
    View_Project_Point(x, y, z, u, v);
  } else if (mode > 0) {
    View_Transform_Point(u, v, depth);
  }
  vt().last3D[0] = x;
  vt().last3D[1] = y;
  vt().last3D[2] = z;
  Move_To(u, v);
}

void Draw_To(double x, double y, double z) {
  if (exportRunning()) {
    double px = 0, py = 0, pz = 0;
    exportPointInModel(px, py, pz);
    Dxf_Out_Line(px, py, pz, x, y, z);
    setExportPoint(x, y, z, false);
    return;
  }
  if (pm().solidText != 0 && Model_Output_State.active != 0) {
    Write_Model_Edge(pm().exportPoint[0], pm().exportPoint[1], pm().exportPoint[2], x, y, z);
    setExportPoint(x, y, z, false);
    return;
  }
  RecordingKept kept;
  // When records are clipped to the area, the flag stays on here and the recording is left to
  // Draw_Line_Segment, which knows the clipped ends.
  if (Display_State.recording != 0 && pm().areaRecording == 0) {
    Record_Display_Item(kListDraw, x, y, z);
    Display_State.recording = 0;
  }
  if (pm().captureFlag != 0 && pm().areaRecording == 0) {
    Capture_Point(capture::kDraw, x, y, z);
    if (Capture_Buffer.count >= 0) return;
  }
  double nx = x, ny = y, nd = z;
  // The start is transformed again from its model point because the clip behind the eye needs the
  // depth of both ends.
  double px = vt().last3D[0], py = vt().last3D[1], pd = vt().last3D[2];
  View_Transform_Point(nx, ny, nd);
  View_Transform_Point(px, py, pd);
  // Stored before the clip, in model coordinates, so the next draw starts from this point even if
  // this segment is rejected.
  vt().last3D[0] = x;
  vt().last3D[1] = y;
  vt().last3D[2] = z;
  int r = 0;
  Clip_Behind_Eye(px, py, pd, nx, ny, nd, r);
  if (r == 0) return;
  if (pm().solidText != 0) {
    Write_Solid_Stroke(px, py, pd, nx, ny, nd);
    return;
  }
  // The clip may have moved the start, and the calls below draw from the current pen, so the pen
  // is taken to the new start first.
  if (r == 2) Move_To(px, py);
  if (areaDefined() || Draw_Switches.entityVisible == 0) {
    Draw_Line_Segment(nx, ny);
    return;
  }
  if (pm().diversion != 0) divert(vt().lastWorld[0], vt().lastWorld[1], nx, ny);
  vt().lastWorld[0] = nx;
  vt().lastWorld[1] = ny;
  setDevicePen(nx, ny);
  kernelDevice().draw(vt().devicePen[0], vt().devicePen[1]);
}

void Draw_Line_Segment(double x, double y) {
  if (exportRunning()) {
    // A start left by a 3D move is already a model point.
    double px = 0, py = 0, pz = 0;
    exportPointInModel(px, py, pz);
    double nx = x, ny = y, nz = 0.0;
    if (Any_View_Is_3D(0) != 0) View_Point_To_Model(nx, ny, nz);
    Dxf_Out_Line(px, py, pz, nx, ny, nz);
    // Kept unconverted and marked as 2D; exportPointInModel converts it when the next line starts
    // from it.
    setExportPoint(x, y, 0.0, true);
    return;
  }
  if (Display_State.recording != 0) {
    if (pm().areaRecording == 0) {
      recordViewPoint(kListDraw, x, y);
    } else {
      double x1 = vt().lastWorld[0], y1 = vt().lastWorld[1], x2 = x, y2 = y;
      if (!clipToArea(x1, y1, x2, y2)) {
        // Nothing is left inside the area, but the world pen still advances so that the next
        // segment starts at the right place.
        vt().lastWorld[0] = x;
        vt().lastWorld[1] = y;
        return;
      }
      // A start cut by the area no longer lies at the pen, so a move is recorded first. With a pen
      // at x = 0 and an area beginning at x = 5, the list gets a move to 5 and then the draw.
      if (x1 != vt().lastWorld[0] || y1 != vt().lastWorld[1]) recordViewPoint(kListMove, x1, y1);
      recordViewPoint(kListDraw, x2, y2);
    }
  }
  if (!areaDefined() && Draw_Switches.entityVisible != 0) {
    // Fast path: the entity lies wholly inside the view.
    if (pm().diversion != 0) divert(vt().lastWorld[0], vt().lastWorld[1], x, y);
    vt().lastWorld[0] = x;
    vt().lastWorld[1] = y;
    setDevicePen(x, y);
    kernelDevice().draw(vt().devicePen[0], vt().devicePen[1]);
    return;
  }
  const int remembered = Get_Output_Area();
  bool changed = false;
  const int target = Viewport_Output_State.drawingTarget;
  for (int k = 1; k <= target; ++k) {
    const int area = Get_Output_Area();
    if (area == 1 || area == 10 || area > kViewportWindowBase) {
      if (target >= 2) {
        // The test of k comes first and keeps the index within the four viewports; a viewport that
        // is switched off is passed over.
        if (k > 4 || Viewport_Layout.onFlags[k] < 1) continue;
        Select_Output_Area(k + kViewportWindowBase);
        changed = true;
        // The device pen still belongs to the viewport drawn before, so the start is worked out
        // again with the transform of the one just selected.
        setDevicePen(vt().lastWorld[0], vt().lastWorld[1]);
      }
      drawClipped(x, y);
    } else if (k == 1) {
      // Other output areas get one line, unclipped, on the first pass only.
      int dx = 0, dy = 0;
      World_To_Device(x, y, dx, dy);
      kernelDevice().line(vt().devicePen[0], vt().devicePen[1], dx, dy);
    }
  }
  // Moved only after the loop, because each viewport has to draw from the same start.
  vt().lastWorld[0] = x;
  vt().lastWorld[1] = y;
  setDevicePen(x, y);
  if (changed) Select_Output_Area(remembered);
}

void Draw_Box_Rotated(double x1, double y1, double x2, double y2) {
  if (Pen_State.lineStyleCode != kConstructionCode) {
    Pen_State.lineStyleCode = 0;
    // The weight code was changed behind the cache, so the cache is made invalid; otherwise
    // Set_Pen_Style with the same word could return early and keep code 0.
    Pen_State.cachedDevice[0] = Pen_State.cachedDevice[1] = kInvalidDeviceState;
    Apply_Current_Pen();
  }
  Set_Drawing_Mode(draw_mode::kXor);
  double ax = 0, ay = 0, bx = 0, by = 0;
  World_To_Device_Real(x1, y1, ax, ay);
  World_To_Device_Real(x2, y2, bx, by);
  double c1x = 0, c1y = 0, c2x = 0, c2y = 0;
  // The other two corners are found in device pixels, which keeps the box level on a turned view.
  // Device corners (10, 20) and (110, 70) give (10, 70) and (110, 20).
  Device_To_World_Real(ax, by, c1x, c1y);
  Device_To_World_Real(bx, ay, c2x, c2y);
  Move_To(x1, y1);
  Draw_Line_Segment(c1x, c1y);
  Draw_Line_Segment(x2, y2);
  Draw_Line_Segment(c2x, c2y);
  Draw_Line_Segment(x1, y1);
  // The mode ends as normal, whatever it was before the call.
  Set_Drawing_Mode(draw_mode::kNormal);
}

void Set_Capture_Mode(int on, double x, double y, double z) {
  if (on != 0) {
    for (double& a : Capture_Buffer.accumulator) a = 0.0;
    Capture_Buffer.scale = 1.0;
    Capture_Buffer.result = capture::kNone;
  }
  const double m = capture::kMarkerValue;
  if (x > kNoCapturePoint) {
    if (on != 0) Capture_Point(capture::kMarker, m, m, m);
    Output_Area_State.captureRef[0] = x;
    Output_Area_State.captureRef[1] = y;
    Output_Area_State.captureRef[2] = z;
    // Remembered so that a later start without a reference point can go on from this count.
    if (Capture_Buffer.count >= 0) pm().rememberedCapture = Capture_Buffer.count;
    if (on != 0) {
      Viewport_Output_State.drawingTarget = 1;
      // Only a capture that is not yet running changes the curve factor, so a second start cannot
      // multiply it twice. A factor of 1.5 with no drag echo factor becomes 3.0, and stopping
      // brings back 1.5.
      if (Capture_Buffer.count < 0) {
        // A new capture draws its arcs with fewer chords.
        const double factor =
            Session_Flags.dragEchoFactor > 0.0 ? Session_Flags.dragEchoFactor : 2.0;
        pm().savedSizeFactor = Drawing_Scale_Common.sizeFactor;
        Drawing_Scale_Common.sizeFactor *= factor;
        Capture_Buffer.bounds[0] = Capture_Buffer.bounds[1] = capture::kNoBound;
      }
      // Every start captures afresh, also after End_Capture kept the last
      // picture, and its drag image is built anew.
      Capture_Buffer.count = 0;
      pm().captureFlag = 1;
      Capture_Buffer.dragImageArea = capture::kRebuild;
      Set_Device_Capture(1);
    } else {
      Viewport_Output_State.drawingTarget = Viewport_Layout.count;
      // A saved factor of 0 means that none was kept, so the current one is left alone.
      if (Capture_Buffer.count >= 0 && pm().savedSizeFactor != 0.0) {
        Drawing_Scale_Common.sizeFactor = pm().savedSizeFactor;
        pm().savedSizeFactor = 0.0;
      }
      Capture_Buffer.count = capture::kNone;
      pm().captureFlag = 0;
      Set_Device_Capture(0);
    }
  } else {
    // Without a reference point the capture is only paused or resumed: a marker is added, and the
    // count is put aside or taken back from the remembered one.
    Capture_Point(capture::kMarker, m, m, m);
    Capture_Buffer.count = on != 0 ? pm().rememberedCapture : capture::kNone;
  }
  Output_Area_State.captureFlag = on;
}
