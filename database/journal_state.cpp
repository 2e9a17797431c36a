// The drawing's changed state as the journal keeps it, and the helpers of
// the replay.
#include <cstring>

#include "base/engine_reset.h"
#include "console/drawing_settings.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/pens.h"
#include "display/entity_drawing.h"
#include "gui/toolbar.h"
#include "links/slideshow_state.h"

int Journal_Enabled() {
  if (Is_Drawing_Empty() != 0 || get_toolbar_mode() != 0 || Slideshow_Player_Active() != 0)
    return 0;
  return Journal.journalSwitch;
}

int Journal_Has_Changes() { return Is_Drawing_Empty() != 0 ? 0 : Journal.journalSwitch; }

void Copy_Ints(int* destination, const int* source, int n) {
  if (n > 0) std::memmove(destination, source, sizeof(int) * static_cast<std::size_t>(n));
}

void Copy_Doubles(double* destination, const double* source, int n) {
  if (n > 0) std::memmove(destination, source, sizeof(double) * static_cast<std::size_t>(n));
}

void Set_All_Pens_State(int v) {
  for (int m = 0; m < yv::pens::kPens; ++m) Pen_Tables.penOff[m + 1] = 1 - v;
}

YV_ENGINE_RECORD(Undo_Show_All_Word_Record, Undo_Show_All_Word);

void Show_All_On_Replay() {
  if (Undo_Show_All_Word.value == 0) return;
  Set_All_Layers_Flag(1);
  Set_All_Pens_State(1);
  Redraw_Picture();
}
