#include <cmath>
#include <cstdlib>

#include "base/pending.h"
#include "database/chains.h"
#include "database/work_arrays.h"
#include "display/entity_drawing.h"
#include "display/pick_mode_drawing.h"
#include "display/symbol_pick_drawing.h"
#include "graphics/model_drawing.h"

// The entity display is not built yet: nothing is drawn.
void Draw_Symbol_Entity(int n, int /*colour*/) {
  YV_PENDING();
  if (yv::Pick_Mode_Drawing.active != 0) Draw_Symbol_Pick_Frame(n);
}
void Redraw_Dimension(int /*n*/, int /*colour*/) { YV_PENDING(); }
