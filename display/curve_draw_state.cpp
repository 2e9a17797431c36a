/*
 * Holds the shared records of curve generation; the reset renews the draw state whole but leaves
 * the points stored for path division and collection.
 */
#include "display/curve_draw_state.h"

#include "base/engine_reset.h"
#include "display/curve_scratch_points.h"
#include "display/drawing_resets.h"

YV_ENGINE_RECORD(Curve_Point_Coords_Record, Curve_Point_Coords);
YV_ENGINE_RECORD(Curve_Draw_State_Record, Curve_Draw_State);
YV_ENGINE_RECORD(Curve_Path_Division_Record, Curve_Path_Division);
YV_ENGINE_RECORD(Curve_Path_Collection_Record, Curve_Path_Collection);

void Reset_Curve_Draw_State() {
  Curve_Draw_State = Curve_Draw_State_Record{};
  Curve_Path_Division.on = 0;
  // The output skips entries up to this one: an old 5 would leave 1 to 5 as they were.
  Curve_Path_Division.lastFilled = 0;
  Curve_Path_Collection.next = 0;
  // A new drawing starts its generated points from the first record.
  Curve_Scratch_State.nextFree = 1;
}
