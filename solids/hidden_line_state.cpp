// What a hidden-line run leaves behind for the display regeneration: the
// kept facets and their blocks, the facet-change flag, the switch the
// shading reads while facets are built, and the options kept meanwhile.
#include "base/engine_reset.h"
#include "solids/facet_extraction.h"
#include "solids/hidden_line.h"
#include "solids/hidden_line_view.h"

YV_ENGINE_RECORD(Hidden_Line_Options_Record, Hidden_Line_Options);
YV_ENGINE_RECORD(Hidden_Line_Run_Record, Hidden_Line_Run);

int Hidden_Line_Switch = 0;
YV_ENGINE_RESET_HOOK([] { Hidden_Line_Switch = 0; });

// The kept facets belong to the point store they were built in; another
// consumer that rebuilt the stores leaves nothing to redraw.
int Hidden_Line_Output_Ready() {
  const Hidden_Line_Blocks_Record& b = Hidden_Line_Blocks;
  const bool kept =
      b.removalDone != 0 && b.keptPoints != nullptr && b.keptPoints == Facet_Stores.points;
  return kept && Hidden_Line_Run.running == 0 ? 1 : 0;
}

// The regeneration's name for the facet cache's stale mark.
void Take_Facet_Change_Flag(int& changed) { changed = Take_Facets_Stale_Mark(); }

void Free_Hidden_Line_Blocks() {
  Hidden_Line_Blocks_Record& b = Hidden_Line_Blocks;
  b.heads.clear();
  b.facetAt.clear();
  b.positionOf.clear();
  b.processed.clear();
  b.facets = 0;
  b.removalDone = 0;
  b.keptPoints = nullptr;
}
