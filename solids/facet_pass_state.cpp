/*
 * Keeps the pass state and the shading options, and marks pens in one-based rows.
 */
#include "base/engine_reset.h"
#include "solids/facet_pass.h"

YV_ENGINE_RECORD(Facet_Pass_State_Record, Facet_Pass_State);
YV_ENGINE_RECORD(Shading_Options_Record, Shading_Options);

void Mark_Pen_Used(int pen) {
  if (pen >= 0 && pen < 64) Facet_Pass_State.usedPen[pen + 1] = 1;
}
