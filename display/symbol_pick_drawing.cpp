/*
 * Turns a symbol's stored extents into a four-corner frame in view coordinates, left in the shared
 * pick record; frameSet tells readers whether the corners are valid.
 */
#include "display/symbol_pick_drawing.h"

#include "base/engine_reset.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/pick_mode_drawing.h"
#include "geometry/view_projection.h"

Symbol_Drawer_Flags_Record Symbol_Drawer_Flags;

namespace {
void resetDrawerFlags() { Symbol_Drawer_Flags = Symbol_Drawer_Flags_Record{}; }
YV_ENGINE_RESET_HOOK(resetDrawerFlags);
}  // namespace

void Draw_Symbol_Pick_Frame(int n) {
  Pick_Mode_Drawing_Record& pick = yv::Pick_Mode_Drawing;
  if (pick.active == 0) return;
  Load_Symbol(n);
  const yv::Extents_Block b = Current.symbol.rec.extents(yv::symbol::kExtents);
  // Cleared first, so a symbol without extents does not pass on the previous symbol's frame.
  pick.frameSet = 0;
  // Maximum comes before minimum in each pair, so v[0] < v[1] marks an empty block.
  if (b.v[0] < b.v[1]) return;  // no extents stored
  // The corners in order round the box, at the middle of its depth.
  const double z = 0.5 * (b.v[4] + b.v[5]);
  const double corners[4][2] = {
      {b.v[1], b.v[3]}, {b.v[0], b.v[3]}, {b.v[0], b.v[2]}, {b.v[1], b.v[2]}};
  for (int c = 0; c < 4; ++c)
    View_Project_Point(corners[c][0], corners[c][1], z, pick.frame[2 * c], pick.frame[2 * c + 1]);
  pick.frameSet = 1;
}
