#include "console/defined_area.h"

#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "graphics/device_transform.h"
#include "graphics/highlight_state.h"
#include "graphics/view_window.h"

YV_ENGINE_RECORD(Defined_Area_Record, Defined_Area);

namespace {
using namespace yv::defined_area;

constexpr int kCancelled = 3;
// The corners of the area are not stored as points of the drawing.
constexpr int kCornersOnly = 1;

double tolerance() { return kToleranceOfDisplaySize * yv::displaySize(); }

// Two corners of a rectangle; false when the input was cancelled.
bool askRectangle(Defined_Area_Record& area) {
  Prompt_Message(kCornersPrompt);
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  int rc = 0;
  Ask_Two_Points(x1, y1, z1, x2, y2, z2, rc, kCornersOnly);
  if (rc >= kCancelled) return false;
  const double t = tolerance();
  area.kind = kRectangle;
  area.xMax = std::max(x1, x2) + t;
  area.xMin = std::min(x1, x2) - t;
  area.yMax = std::max(y1, y2) + t;
  area.yMin = std::min(y1, y2) - t;
  return true;
}

// The centre and a point on the circle; false when the input was cancelled.
bool askCircle(Defined_Area_Record& area) {
  Prompt_Message(kCentrePrompt);
  int number = 0, status = 0;
  double cx = 0, cy = 0, cz = 0;
  Get_Point(number, cx, cy, cz, status);
  if (status >= kCancelled) return false;
  Rubber_Band_On(1);
  Set_Pick_Mode(1);
  int highlight = 1;
  Set_Highlight(highlight);
  Prompt_Message(kCirclePointPrompt);
  double px = 0, py = 0, pz = 0;
  Get_Point(number, px, py, pz, status);
  int off = 0;
  Set_Highlight(off);
  Set_Pick_Mode(0);
  Rubber_Band_Off();
  if (status >= kCancelled) return false;
  area.kind = kCircle;
  area.centreX = cx;
  area.centreY = cy;
  area.radius = std::hypot(px - cx, py - cy) + tolerance();
  area.radius2 = area.radius * area.radius;
  return true;
}

// Asks for the area; false when nothing new was defined (the old area stays).
bool askArea() {
  if (Defined_Area.kind != kNone && Defined_Area.changed == 0) {
    const int keep = Ask_Yes_No(kKeepQuestion, 1);
    if (keep != 0) return keep == 1;  // yes keeps it, cancel ends
  }
  int choice = 0, status = 0;
  Choose_Option(choice, kFirstKindItem, kKindItems, status, kKindTitle);
  if (status >= kCancelled) return false;
  Defined_Area_Record area = Defined_Area;
  const bool made = choice == kRectangle ? askRectangle(area)
                    : choice == kCircle  ? askCircle(area)
                                         : false;
  if (made) Defined_Area = area;
  return made;
}

// The view copy of the area: the limits of a rectangle, the centre and
// radius of a circle (Compute_View_Window takes the centre into the view).
void applyArea() {
  View_Window_Record& v = View_Window_State;
  switch (std::abs(Defined_Area.kind)) {
    case kRectangle:
      v.areaKind = yv::area_kind::kRectangle;
      v.areaRect[0] = Defined_Area.xMax;
      v.areaRect[1] = Defined_Area.xMin;
      v.areaRect[2] = Defined_Area.yMax;
      v.areaRect[3] = Defined_Area.yMin;
      break;
    case kCircle:
      v.areaKind = yv::area_kind::kCircle;
      v.circleCentre[0] = Defined_Area.centreX;
      v.circleCentre[1] = Defined_Area.centreY;
      v.circleRadius = Defined_Area.radius;
      v.circleRadius2 = Defined_Area.radius2;
      break;
    default: v.areaKind = yv::area_kind::kNone; break;
  }
}
}  // namespace

void Define_Area(int mode) {
  yv::setDeviceWindowFromViewport();
  if (mode != kApplyOnly && mode != kApplyWithoutAsking && !askArea()) {
    Compute_View_Window();
    return;
  }
  applyArea();
  Defined_Area.changed = std::abs(Defined_Area.kind);
  Compute_View_Window();
}
