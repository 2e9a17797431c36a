// Drawing one curve in every viewport. In pick mode the drawer only reports
// whether the curve passes the pick, and while crossings are collected it
// hands its pieces to the collection; the drawing itself is not built yet.
#include "base/pending.h"
#include "display/curve_crossing_drawing.h"
#include "display/curve_crossings.h"
#include "display/curve_pick_drawing.h"
#include "display/entity_drawing.h"
#include "display/pick_mode_drawing.h"

void Redraw_Curve(int n, int /*colour*/) {
  if (Curve_Crossing_Collection.mode != yv::curve_crossings::kOff) {
    Draw_Curve_Crossings(n);
    return;
  }
  if (yv::Pick_Mode_Drawing.active != 0) {
    Draw_Curve_For_Pick(n);
    return;
  }
  YV_PENDING();
}
