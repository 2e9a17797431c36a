// Stand-ins for services that are written beside this one (settings and
// entity writers); each does the least its callers here need.
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/export_writers.h"

// The drawing's next free handle; the append that uses it advances it.
void dwg_new_handle(adHandle& h) {
  h = 0;
  if (Dwg_Work_Buffers.drawing) adNextHandleCopy(Dwg_Work_Buffers.drawing, &h);
}

// The writers keep no colour-by-block switch yet.
void wdwg_set_colour_by_block(int) {}
