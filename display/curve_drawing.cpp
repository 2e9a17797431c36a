// Drawing one curve in every viewport. In pick mode the drawer only reports
// whether the curve passes the pick; the drawing itself is not built yet.
#include "base/pending.h"
#include "display/curve_pick_drawing.h"
#include "display/entity_drawing.h"
#include "display/pick_mode_drawing.h"

void Redraw_Curve(int n, int /*colour*/) {
  if (yv::Pick_Mode_Drawing.active != 0) {
    Draw_Curve_For_Pick(n);
    return;
  }
  YV_PENDING();
}
