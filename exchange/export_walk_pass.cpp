// The export's own drawing pass: the entities of the current ranges (those
// drawn since the drawing mark) go through the entity walk instead of the
// screen while the export runs.
#include "exchange/dxf_export.h"
#include "exchange/export_pass.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"

int Export_Drawing_Active() { return Dxf_Output_State.running != 0 ? 1 : 0; }

void Export_Drawing_Pass() {
  const int kept = Export_Walk_Bounds.currentRanges;
  Export_Walk_Bounds.currentRanges = 1;
  Export_Entities();
  Export_Walk_Bounds.currentRanges = kept;
}
