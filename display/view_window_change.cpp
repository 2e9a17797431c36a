// The computation of a new 2D window: boxes, fits, centring, factor zooms
// and pans give a new x scale and a target and reference world point; the
// origin then moves so that the target lands where the reference was.
#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "console/drawing_settings.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "display/menu_view_commands.h"
#include "display/view_history.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "display/zoom_pan.h"
#include "display/zoom_points.h"
#include "geometry/view_extents.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "database/extents.h"
#include "display/view_tables.h"
#include "graphics/device_services.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "gui/toolbar.h"
#include "shell/engine_start.h"
#include "shell/ini_access.h"

YV_ENGINE_RECORD(Zoom_Limits_Box_Record, Zoom_Limits_Box);

namespace {

using namespace yv::zoom;

// The view change the kinds compute.
struct Change {
  double newScale = 0.0;  // 0 keeps the scale
  int scaleMode = -1;     // -1 take newScale, 0 ask the scale
  double tx = 0, ty = 0;  // target world point
  double rx = 0, ry = 0;  // reference world point
};

void viewRect(double& w, double& h) {
  int iw = 0, ih = 0;
  Get_View_Rect(iw, ih);
  w = iw;
  h = ih;
}

void worldAtCentre(double& x, double& y) {
  double w = 0, h = 0;
  viewRect(w, h);
  Device_To_World_Real(0.5 * w, 0.5 * h, x, y);
}

double margin() {
  if (Zoom_State.noMargin != 0) return 0.0;
  return get_toolbar_mode() >= 3 ? kMarginNarrow : kMarginWide;
}

// The two boxes of a box zoom in device units: the first is where the
// picture is, the second where it goes. False when cancelled or empty.
bool boxes(int kind, Change& c) {
  if (kind == kBoxToBox) Show_Message(kBoxToBoxMessage);
  double w = 0, h = 0;
  viewRect(w, h);
  const yv::Device_Box window{0.0, 0.0, w, h};
  yv::Device_Box b1 = window, b2 = window;
  if (kind != kZoomOutBox && !yv::readZoomBox(b1)) return false;
  if (kind != kZoomInBox && !yv::readZoomBox(b2)) return false;
  const double w1 = std::fabs(b1.x2 - b1.x1), h1 = std::fabs(b1.y2 - b1.y1);
  const double w2 = std::fabs(b2.x2 - b2.x1), h2 = std::fabs(b2.y2 - b2.y1);
  // A box drawn as a line or a point zooms by the ratio it has, if any.
  double f = 0.0;
  if (w1 > 0 && h1 > 0)
    f = std::min(w2 / w1, h2 / h1);
  else if (w1 > 0)
    f = w2 / w1;
  else if (h1 > 0)
    f = h2 / h1;
  if (f <= 0.0) return false;
  Device_To_World_Real(0.5 * (b1.x1 + b1.x2), 0.5 * (b1.y1 + b1.y2), c.tx, c.ty);
  Device_To_World_Real(0.5 * (b2.x1 + b2.x2), 0.5 * (b2.y1 + b2.y2), c.rx, c.ry);
  c.newScale = f * View_Transform.xScale;
  return true;
}

// The box a fit shows, in view coordinates.
void fitBox(int kind, double* box) {
  int& state = Zoom_Limits_Box.state;
  if (state == -1 && kind == kFit) state = 0;
  if (state != 0 && Zoom_Limits_Box.box[0] < kValidAbove) state = 0;
  if (state == 0) {
    if (kind == kVisibleFit && yv::lastUserBoxValid() && Get_Output_Area() <= 1) {
      View_Box_Extents(Zoom_State.lastUserBox, box);
    } else {
      Reset_Extents_3D(box);
      Drawing_View_Extents(box);
    }
    std::copy(box, box + 6, Zoom_Limits_Box.box);
    state = -1;
  } else if (state == -1) {
    std::copy(Zoom_Limits_Box.box, Zoom_Limits_Box.box + 6, box);
  } else {
    yv::orderedZoomLimits(Zoom_State.lastUserBox);
    View_Box_Extents(Zoom_State.lastUserBox, box);
  }
}

// The vertical margin: in a viewport from the text height, between m and 2m.
double verticalMargin(double m, double h) {
  if (Viewport_Output_State.currentWindow <= 1 || h <= 0.0) return m;
  int charWidth = 0, charHeight = 0, half = 0, quarter = 0, zero = 0;
  get_char_metrics(charWidth, charHeight, half, quarter, zero);
  const double fromText = 1.5 * charHeight / h;
  return std::clamp(fromText, m, 2.0 * m);
}

// Kinds 1, -3 and -4. False when the viewport pick was cancelled.
bool fit(int kind, int area, Change& c) {
  if (kind == kFit && area <= 1) {
    int status = 0;
    Pick_Viewport(status);
    if (status >= 3) return false;
  }
  double box[6];
  fitBox(kind, box);
  if (Viewport_Layout.count > 1) Select_Viewport_Area(Viewport_Output_State.currentWindow);
  double w = 0, h = 0;
  viewRect(w, h);
  const double m = margin(), mx = m, my = verticalMargin(m, h);
  Device_To_World(Nearest_Int(w * mx), Nearest_Int(h * my), c.rx, c.ry);
  double dx0 = 1e300, dx1 = -1e300, dy0 = 1e300, dy1 = -1e300;
  for (int corner = 0; corner < 4; ++corner) {
    double dx = 0, dy = 0;
    World_To_Device_Real(box[corner & 1], box[2 + (corner >> 1)], dx, dy);
    dx0 = std::min(dx0, dx), dx1 = std::max(dx1, dx);
    dy0 = std::min(dy0, dy), dy1 = std::max(dy1, dy);
  }
  const double W = w * (1 - 2 * mx), H = h * (1 - 2 * my);
  const double fx = std::fabs(dx1 - dx0) / W, fy = std::fabs(dy1 - dy0) / H;
  const double slack = kind == kSlackFit ? 0.05 : 0.5;
  double f = 0, sx = dx0, sy = dy0;
  if (fy > fx) {
    f = fy;
    sx = dx0 - slack * (W * f - (dx1 - dx0));
  } else {
    f = fx;
    sy = dy0 - 0.5 * (H * f - (dy1 - dy0));
  }
  Device_To_World_Real(sx, sy, c.tx, c.ty);
  if (f == 0.0) f = 1.0;
  c.newScale = View_Transform.xScale / f;
  return true;
}

// The point of kinds -1, 4 and 5 (false when cancelled) as a world point.
bool targetPoint(int kind, Change& c) {
  const int inl = Zoom_State.inlineState;
  Zoom_State.reverse = 0;  // only a point given now with the second button reverses
  if (inl == 0) {
    double z = 0;
    int key = 0;
    if (!yv::readZoomPoint(kind >= kPan ? kPanPointMessage : kZoomPointMessage, c.tx, c.ty, z, key))
      return false;
    Zoom_State.reverse = key == 2 ? 1 : 0;
    View_Transform_Point(c.tx, c.ty, z);
    return true;
  }
  double w = 0, h = 0, dx = 0, dy = 0;
  viewRect(w, h);
  const double p = Misc_Options.InlinePanFactor;
  if (inl >= 11) {
    dx = 0.5 * w, dy = 0.5 * h;
    if (inl == 11) yv::pointerDevice(dx, dy);
    if (inl == 12) dx -= w * p;
    if (inl == 13) dx += w * p;
    if (inl == 14) dy += h * p;
    if (inl == 15) dy -= h * p;
  } else {
    yv::pointerDevice(dx, dy);
  }
  Device_To_World_Real(dx, dy, c.tx, c.ty);
  return true;
}

// Kinds -1, 4 and 5; false when a point was cancelled.
bool pointChange(int kind, int area, double factor, Change& c) {
  c.newScale = 0.0;
  c.scaleMode = 0;
  if (!targetPoint(kind, c)) return false;
  if (area > 1 || factor != 0.0 || kind == kCentreFactor) {
    worldAtCentre(c.rx, c.ry);
    if (Zoom_State.wheelAnchor != 0) {
      c.rx = c.tx - kWheelAnchorShare * (c.tx - c.rx);
      c.ry = c.ty - kWheelAnchorShare * (c.ty - c.ry);
    }
    if (factor != 0.0) {
      c.newScale =
          Zoom_State.reverse != 0 ? View_Transform.xScale / factor : View_Transform.xScale * factor;
      c.scaleMode = -1;
    }
    return true;
  }
  int twoPoints = 1;
  Get_Misc_Int("Pan2Pts", twoPoints, 1);
  if (twoPoints == 0) {
    worldAtCentre(c.rx, c.ry);
    if (Zoom_State.reverse != 0) std::swap(c.tx, c.rx), std::swap(c.ty, c.ry);
    return true;
  }
  double z = 0;
  int key = 0;
  if (!yv::readSecondPanPoint(c.tx, c.ty, c.rx, c.ry, z, key)) return false;
  View_Transform_Point(c.rx, c.ry, z);
  return true;
}

// The exact scale: the user gives the drawing scale and the view scale is
// the one that shows it (0 when the scale was refused).
double askedScale() {
  const double before = yv::drawingScale();
  Set_Drawing_Scale(0, 0.0);
  const double after = yv::drawingScale();
  if (after <= 0.0 || after == before || yv::pixelSize() <= 0.0) return 0.0;
  return 1.0 / (yv::pixelSize() * after);
}

void apply(int kind, Change& c) {
  View_Transform_Record& t = View_Transform;
  if (kind <= kBoxToBox) {
    double dx = 0, dy = 0;
    World_To_Device_Real(c.rx, c.ry, dx, dy);
    if (c.newScale != 0.0) {
      t.xScale = c.newScale;
      t.yScale = t.xScale * t.aspect;
    }
    Set_Drawing_Scale(-1, t.xScale);
    Device_To_World_Real(dx, dy, c.rx, c.ry);
  }
  t.xOrigin += c.tx - c.rx;
  t.yOrigin += c.ty - c.ry;
  if (View_Mode.mode != yv::view_mode::kRotated) Update_View_Mode();
  Compute_View_Window();
}

// The kind's change; false when it ends without a change.
bool compute(int& kind, int& fitted, int area, double factor, Change& c) {
  switch (kind) {
    case kBoxToBox:
    case kZoomInBox:
    case kZoomOutBox:
      if (!boxes(kind, c)) kind = kCancelledKind;
      return kind != kCancelledKind;
    case kFit:
    case kVisibleFit:
    case kSlackFit:
      if (kind == kFit && Is_Drawing_Empty() != 0) break;
      if (!fit(kind, area, c)) return false;
      fitted = 1;
      return true;
    case kCentreOrigin: break;
    default:
      if (!pointChange(kind, area, factor, c)) kind = kCancelledKind;
      return kind != kCancelledKind;
  }
  c.tx = c.ty = 0.0;
  worldAtCentre(c.rx, c.ry);
  c.newScale = View_Transform.xScale;
  return true;
}

}  // namespace

bool yv::lastUserBoxValid() {
  const double v = Zoom_State.lastUserBox[0];
  return v > kValidAbove && v < kValidBelow;
}

int Check_Zoom_Limit(double scale) {
  const double base = yv::baseScale();
  const double limit = base >= 1.0 ? kLimitScale / base : kLimitScale;
  if (scale <= limit) return 0;
  Show_Message(kLimitMessage);
  return 1;
}

void Set_View_Window(int& kind, int& fitted, int area, double factor) {
  fitted = 0;
  const int perspective = View3D_State.perspective;
  Select_Output_Area(area);
  Change c;
  if (compute(kind, fitted, area, factor, c)) {
    // The exact scale: a refused scale leaves the view as it is.
    const bool asked = kind == kCentreFactor && factor == 0.0 && Zoom_State.inlineState == 0;
    if (asked) c.newScale = askedScale(), c.scaleMode = -1;
    if ((!asked || c.newScale != 0.0) && Check_Zoom_Limit(c.newScale) == 0) {
      Push_View_History(0);
      apply(kind, c);
    }
  }
  View3D_State.perspective = perspective;
}
