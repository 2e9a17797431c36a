/*
 * Clears and frames the viewports and draws the three-arrow axes icon in them. Draw_Axes_Icon
 * selects each viewport in turn and calls Draw_Axes_Triad, which scales the axes to the current
 * view and passes each to Draw_Icon_Arrow; that projects the ends and traces the outline. The
 * arrows depend on shared output state: the selected area, colour, pen mode and drawing mode.
 * Draw_Axes_Icon puts the selected area back at the end, while the other settings are given fixed
 * values and not their earlier ones.
 */
#include "graphics/axes_icon.h"

#include <cmath>

#include "attributes/session_flags.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "geometry/drawing_scale.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"
#include "graphics/cursor_readout.h"
#include "graphics/device_output.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/viewports.h"
#include "gui/toolbar.h"
#include "links/hot_link_mode.h"
#include "output/print_view.h"
#include "shell/program_frame.h"
#include "symbols/symbol_services.h"

using namespace yv::axes_icon;

namespace {

constexpr int kBackingStoreArea = 10;
constexpr int kToolbarPresent = 2;  // fuller layouts show no icon

bool printing() { return Print_View_Common.printerOutput != 0; }

// The icon's length S in model units and the arrow size a.
bool iconSize(double& s, double& a) {
  const double o[3] = {0.0, 0.0, 0.0};
  const double units[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
  double longest = 0.0;
  for (const auto& u : units) longest = std::fmax(longest, Projected_Distance(o, u));
  // Also keeps the division below from dividing by zero.
  if (!(longest > 0.0)) return false;  // a view that shows no axis
  // Dividing by the longest projection undoes the foreshortening. At drawing scale 1 and a longest
  // projection of 0.5, s is 30, which projects to 15, and a is about 2.
  s = Drawing_Scale_Common.drawingScale * kScreenLength / longest;
  a = s * kArrowFraction;
  return true;
}

// The arrow outline between two view-plane points.
void drawOutline(double px, double py, double ex, double ey, double a) {
  // The two points must differ, or the division fails; projectedArrow sees to that for a positive
  // a by refusing short arrows.
  const double length = std::hypot(ex - px, ey - py);
  const double ux = (ex - px) / length, uy = (ey - py) / length;
  const double nx = -uy, ny = ux;  // the left normal
  const double h = a / 2.0;
  auto at = [&](double bx, double by, double along, double across, double& x, double& y) {
    x = bx + along * ux + across * nx;
    y = by + along * uy + across * ny;
  };
  // The points run round the arrow and end where they began, so their order matters. With a = 1
  // the shaft is 1 wide and starts 0.5 past P; the head is 5 long and 3 wide with its tip at E.
  const double offsets[][3] = {// from P (0) or E (1), along, across
                               {0, h, -h},           {0, h, h}, {1, -5 * a, h},
                               {1, -5 * a, 1.5 * a}, {1, 0, 0}, {1, -5 * a, -1.5 * a},
                               {1, -5 * a, -h},      {0, h, -h}};
  bool first = true;
  for (const auto& o : offsets) {
    double x = 0.0, y = 0.0;
    if (o[0] == 0)
      at(px, py, o[1], o[2], x, y);
    else
      at(ex, ey, o[1], o[2], x, y);
    if (first)
      Move_To(x, y);
    else
      Draw_Line_Segment(x, y);
    first = false;
  }
}

// Draws the arrow when its projection is at least four arrow sizes long.
void projectedArrow(const double* p, const double* e, double a) {
  double px = 0.0, py = 0.0, ex = 0.0, ey = 0.0;
  View_Project_Point(p[0], p[1], p[2], px, py);
  View_Project_Point(e[0], e[1], e[2], ex, ey);
  // An axis pointing nearly at the viewer is left out. As a is about 0.067 of the icon length, a
  // triad axis vanishes when it projects to less than about 0.27 of that length.
  if (Distance_2D(px, py, ex, ey) < 4.0 * a) return;
  Pen_State.viewPlaneTerminators = 1;
  drawOutline(px, py, ex, ey, a);
}

}  // namespace

double Projected_Distance(const double* p, const double* q) {
  double px = 0.0, py = 0.0, qx = 0.0, qy = 0.0;
  View_Project_Point(p[0], p[1], p[2], px, py);
  View_Project_Point(q[0], q[1], q[2], qx, qy);
  return Distance_2D(px, py, qx, qy);
}

void Draw_Icon_Arrow(const double* p, const double* e, double arrowSize) {
  Set_Area_Pen_Mode(kDotted);
  projectedArrow(p, e, arrowSize);
  if (Local_Axes_On() == 0 || Refsym_Level() != 0) return;
  Set_Area_Pen_Mode(0);
  // Local_To_World changes its arguments in place, so it works on copies of the caller's points.
  double lp[3] = {p[0], p[1], p[2]}, le[3] = {e[0], e[1], e[2]};
  Local_To_World(lp[0], lp[1], lp[2]);
  Local_To_World(le[0], le[1], le[2]);
  projectedArrow(lp, le, arrowSize);
}

void Draw_Axes_Triad(int style, const double* o, const double* x, const double* y,
                     const double* z) {
  // Tested before any pen setting is touched, so a refused call leaves the output state as it was.
  if (Session_Flags.axesIcon == 0 || Link_Or_Show_Mode() != 0 ||
      get_toolbar_mode() > kToolbarPresent || printing() || Pen_Moves_State.diversion != 0)
    return;
  double s = 0.0, a = 0.0;
  if (!iconSize(s, a)) return;
  Set_Area_Pen_Mode(style);
  const struct {
    int colour;
    const double* end;
  } axes[] = {{kBlue, z}, {kGreen, y}, {kRed, x}};
  for (const auto& axis : axes) {
    double e[3];
    // The axis ends are points, not directions, so the origin is taken off before scaling. With o
    // at x = 2, the end at x = 3 and s = 15, the arrow ends at x = 17.
    for (int k = 0; k < 3; ++k) e[k] = o[k] + s * (axis.end[k] - o[k]);
    Set_Colour_Number(axis.colour);
    Draw_Icon_Arrow(o, e, a);
  }
  Set_Area_Pen_Mode(0);
}

void Draw_Direction_Arrow(int, const double* p, const double* d) {
  if (printing()) return;
  double s = 0.0, a = 0.0;
  if (!iconSize(s, a)) return;
  Set_Colour_Number(0);
  // In XOR a second identical call takes the arrow off again. Here d is a direction, and the arrow
  // has icon length only if d has length 1.
  Set_Drawing_Mode(yv::draw_mode::kXor);
  const double e[3] = {p[0] + s * d[0], p[1] + s * d[1], p[2] + s * d[2]};
  Draw_Icon_Arrow(p, e, a);
  Set_Drawing_Mode(yv::draw_mode::kNormal);
}

namespace {

// Clears and frames viewport v; false when it is off.
bool prepareViewport(int v, int count) {
  if (count > 1) {
    const int area = v + yv::kViewportWindowBase;
    const bool on = Viewport_Layout.onFlags[v] >= 1;
    Select_Output_Area(area);
    if (on && !printing()) Clear_Output_Area(area);
    draw_viewport_frame(area);
    // A viewport that is off still gets its frame, but it is not cleared and the caller skips its
    // icon.
    if (!on) return false;
  } else if (Get_Output_Area() != kBackingStoreArea) {
    // Skipped when the backing store is already selected: output then stays there and nothing is
    // cleared.
    Select_Output_Area(1);
    if (!printing()) Clear_Output_Area(1);
  }
  Viewport_Output_State.drawingTarget = 1;
  Set_Area_Line_Width(1);
  Set_Area_Pen_Mode(0);
  Set_Drawing_Mode(yv::draw_mode::kNormal);
  // With several viewports the frame was drawn above, before these pen settings; a single one gets
  // it here, and not on the printer.
  if (count <= 1 && !printing()) draw_viewport_frame(1);
  Cursor_Readout_State.lastAbsolute.assign(yv::readout::kAbsoluteChars, ' ');
  Cursor_Readout_State.lastNonBlank.assign(yv::readout::kAbsoluteChars, ' ');
  return true;
}

}  // namespace

void Draw_Axes_Icon(int& mode) {
  if (Refsym_Level() != 0 || Link_Or_Show_Mode() != 0 || Program_Frame.Splash_Shown != 0) return;
  int delay = 0;
  Slideshow_Delay(0, delay);
  // The loop selects other areas, so the caller's one is remembered and selected again at the end.
  const int remembered = Get_Output_Area();
  const int count = Viewport_Layout.count < 1 ? 1 : Viewport_Layout.count;
  for (int v = 1; v <= count; ++v) {
    if (mode == kOnlyIcon) {
      if (count > 1) {
        // Tested here because prepareViewport, which does this test for the other modes, is not
        // called for the icon alone.
        if (Viewport_Layout.onFlags[v] < 1) continue;
        Select_Output_Area(v + yv::kViewportWindowBase);
      } else {
        Select_Output_Area(1);
      }
    } else if (!prepareViewport(v, count)) {
      continue;
    }
    // kOnlyIcon is 99 and passes this test too; 0 and negative modes stop after clearing and
    // framing.
    if (mode > 0) {
      const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
      Draw_Axes_Triad(kDotted, o, x, y, z);
    }
  }
  Select_Output_Area(remembered);
  if (mode != kOnlyIcon) Update_Status_Line();
  Set_Colour_Number(-1);
  flushg();
}
