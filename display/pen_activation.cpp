/*
 * Runs the pen selection on the pen map, marks the 3D facets stale either way, and redraws only
 * after a change.
 */
#include "display/pen_activation.h"

#include "console/prompt_line.h"
#include "database/pens.h"
#include "display/entity_drawing.h"
#include "files/pen_list.h"
#include "solids/facet_cache.h"

void Activate_Pens_Command() {
  int changed = 0;
  Select_Pens(yv::pen_list::kMapPens, Pen_Tables.penMap, changed);
  Mark_3D_Facets_Stale();
  if (changed == 0) return;
  Redraw_Picture();
  Update_Status_Line();
}
