// Circle entities (circles, arcs, ellipses, elliptical arcs) drawn in the
// current output area or in every viewport that is on.
#include <cmath>

#include "database/circle_plane.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/arc_drawing.h"
#include "display/arc_modes.h"
#include "display/draw_switches.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "display/viewport_drawing.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "graphics/attribute_words.h"
#include "graphics/composite_line_types.h"
#include "graphics/device_primitives.h"
#include "graphics/line_patterns.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/view_window.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::arc;

namespace {

constexpr double kTwoPi = 2.0 * 3.141592653589793;
constexpr double kFlatBelow = 1e-12;
constexpr double kExtentsUnsetAbove = -1e13;

struct Plane_Point {
  double v[3] = {};
};

Plane_Point inPlane(int n) {
  Plane_Point p;
  Get_Point_In_Circle_Plane(n, p.v[0], p.v[1], p.v[2]);
  return p;
}

// The entity-visible switch as it was before one circle.
struct Visible_Kept {
  int value = Draw_Switches.entityVisible;
  ~Visible_Kept() { Draw_Switches.entityVisible = value; }
};

// False when the circle's stored extents lie off the view; a circle wholly
// inside it is drawn without clipping.
bool onScreen(const Circle_Record& r) {
  if (Pen_Moves_State.captureFlag != 0) return true;
  if (Draw_Switches.drawWithoutWindowTest != 0) {
    Draw_Switches.entityVisible = 1;
    return true;
  }
  const Extents_Block e = r.extents(circle::kExtents);
  if (!(e.v[0] > kExtentsUnsetAbove)) return true;
  int result = 0;
  Point_On_Screen(e.v, result);
  if (result == visibility::kOutside) return false;
  if (result < 0) Draw_Switches.entityVisible = 1;
  return true;
}

// One circle entity in the current output area; sizeLimit in display sizes.
void drawCircle(int n, int reverse, int arrival, int keepStyle, double sizeLimit) {
  const int number = std::abs(n);
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1.0;
  Get_Circle_Points(number, centre, start, end, axis, spare, ratio);
  if (centre == 0) return;
  const Circle_Record rec = Current.circle.rec;
  if (arrival != 0 && arrival != end) reverse = 1;
  int status = 0;
  Set_Circle_Plane(number, status);
  const Plane_Point c = inPlane(centre), s = inPlane(start);
  const double radius = Distance_2D(c.v[0], c.v[1], s.v[0], s.v[1]);
  // A circle turned into points and lines is generated whole, however small
  // or far off the view it is.
  const bool storing = Arc_Modes.pointStoring != 0;
  if (!storing && radius < sizeLimit * Drawing_Scale_Common.displaySize &&
      Reference_Symbol_State.expanding == 0)
    return;
  const Visible_Kept visible;
  if (!storing && !onScreen(rec)) return;
  const Plane_Point e = inPlane(end);
  const bool full = end == start;
  if (!full && e.v[0] == s.v[0] && e.v[1] == s.v[1]) return;
  const double sweep = full ? kTwoPi : 0.0;
  const int layerWord = rec.w[circle::kLayer];
  if (keepStyle == 0) {
    Set_Line_Type_Code(0);
    Set_Pen_Style(rec.w[circle::kStyle], Attribute_Line_Type(layerWord));
  }
  Set_Style_Override(1);
  const Plane_Point w = axis != 0 && axis != start ? inPlane(axis) : s;
  int entity = number;
  Extents_Block stored = rec.extents(circle::kExtents);
  if (full && ratio == 1.0 && !(stored.v[0] > kExtentsUnsetAbove)) {
    Circle_Extents(c.v[0], c.v[1], radius, stored.v, 0.0);
    Load_Circle(number);
    Current.circle.rec.setExtents(circle::kExtents, stored);
    Put_Circle(number);
    Merge_Model_Extents(stored.v);
    entity = 0;
  }
  const int code = static_cast<int>(static_cast<unsigned>(rec.w[circle::kResolution]) & 0xFFFFu);
  // Symbol line types run along the circle; bit 30 turns their direction.
  if (Pen_State.colourCode > kLastDashType && Attribute_Bit30(layerWord) != 0) reverse ^= 1;
  Arc_Pattern_State.arcNumber = number;
  const int styleCode = Pen_State.lineStyleCode;
  Reset_Dash_State();
  Draw_Arc_Geometry(entity, sweep, ratio, c.v, s.v, e.v, w.v, code, reverse, kDrawerPlaneCode);
  Pen_State.lineStyleCode = styleCode;
  // An arc a composite could not fit ran as a curve: its last piece waits.
  if (Composite_State.polyline != 0) End_Composite_Polyline();
  Composite_State.arcSetup = 0;
  Arc_Pattern_State.arcNumber = 0;
  Arc_Pattern_State.curveMode = 0;
  Arc_Pattern_State.repetitions = 0;
  Arc_Pattern_State.textsPending = 0;
  Set_Style_Override(0);
  flush_polyline();
}

}  // namespace

void Get_Point_In_Circle_Plane(int n, double& x, double& y, double& z) {
  Get_Point_Xyz(n, x, y, z);
  Apply_Transform_1(x, y, z);
  if (std::abs(z) < kFlatBelow) z = 0.0;
}

void Circle_Extents(double cx, double cy, double r, double* extents, double z) {
  Reset_Extents_3D(extents);
  const double corners[4][2] = {
      {cx + r, cy + r}, {cx + r, cy - r}, {cx - r, cy - r}, {cx - r, cy + r}};
  for (const auto& corner : corners) {
    double x = corner[0], y = corner[1], h = z;
    Apply_Transform_2(x, y, h);
    Extend_Extents_3D(extents, x, y, h);
  }
}

void Draw_Circle_Entity(int n, int reverse) { drawCircle(n, reverse, 0, 0, kEntitySizeLimit); }

void Draw_Circle_In_Viewports(int n, int reverse, int arrival, int keepStyle) {
  drawInEachViewport([&] { drawCircle(n, reverse, arrival, keepStyle, kViewportSizeLimit); });
}

void Redraw_Circle(int n, int reverse) { Draw_Circle_In_Viewports(n, reverse, 0, 0); }
