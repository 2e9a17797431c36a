// Surface > Change Surface Attributes: the current hatch settings and
// attributes given to planes picked one after another, or the options of
// the selection dialog given to every plane of a selection.
#include "console/option_lists.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/entity_drawing.h"
#include "display/hatch_state.h"
#include "display/selection_options.h"
#include "display/view_transforms.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"
#include "graphics/redraw_timing.h"
#include "solids/plane_attribute_change.h"
#include "solids/selected_planes.h"
#include "solids/surface_attributes.h"

using yv::plane_attributes::Change;

namespace {

constexpr int kStartMessage = 310;
constexpr int kSymbolFillBase = 1000;
constexpr int kCancelledAbove = 2;

void drawPlane(int n, int colour) {
  int status = 0;
  Draw_Plane_Entity(n, colour, status);
}

// The changed plane on the screen: the whole picture when that is fast,
// else the plane drawn again.
void showChanged(int n) {
  if (redraw_is_fast() != 0) {
    Redraw_Picture();
    return;
  }
  Set_Pen_Colour(0);
  drawPlane(n, 0);
}

void byPicking(const Change& change) {
  for (;;) {
    int found = 0, mode = 0;
    double x = 0, y = 0, z = 0;
    Pick_Plane(found, x, y, z, mode);
    if (mode > kCancelledAbove || found <= 0) return;
    drawPlane(found, yv::kHighlightColour);
    yv::plane_attributes::changePlane(found, change);
    showChanged(found);
  }
}

void overRange(const Change& change, int first, int last) {
  const int changed = yv::forEachSelectedPlane(first, last, [&](int n) {
    yv::plane_attributes::changePlane(n, change);
    Set_Pen_Colour(0);
    drawPlane(n, 0);
  });
  if (changed > 0) Redraw_Picture();
}

}  // namespace

void Change_Surface_Attributes_Command(int mode) {
  Window_Message(kStartMessage);
  Change change;
  int second = 0, first = 1, last = 0;
  if (mode == yv::surface_attributes::kSelection) {
    int cancelled = 0;
    Selection_Options_Prompt(change.option, second, yv::kPlaneClass, first, last, cancelled);
    if (cancelled != 0) return;
    if (change.option == yv::selection_options::kKindToggle) {
      change.option = yv::selection_options::kAll;
      change.switchKind = true;
    }
    change.hatch = change.option == yv::selection_options::kAll;
  }
  Reset_Transforms();
  int hatch = 0, fill = 0, through = 0, angle = 0;
  double scale = 0.0;
  Get_Current_Hatch(hatch, fill, through, angle, scale);
  if (hatch != 0 || fill > kSymbolFillBase) {
    int declined = 0;
    Check_Edit_Allowed(0, declined);
    if (declined != 0) return;
  }
  // Without a number range the planes are picked one after another.
  if (second % 10 == 0)
    byPicking(change);
  else
    overRange(change, first, last);
}
