#pragma once
// The hidden-line view's options and run state, and its three stages: the
// pair processing of one facet, the drawing of one facet and the whole run.
#include <vector>

#include "solids/hidden_line_work.h"

namespace yv::hidden {
inline constexpr int kOptionsTitle = 1858, kBackgroundItem = 1858, kLineFileItem = 1859;
}

// Item 1 is kept while the program runs; item 2 starts 0 each time.
struct Hidden_Line_Options_Record {
  int background = 0;  // hidden parts in the background style
};
extern Hidden_Line_Options_Record Hidden_Line_Options;

struct Hidden_Line_Run_Record {
  int displayFlag = 0;     // the hidden-line display flag (set during a run)
  int running = 0;         // a run is under way
  int lineFile = 0;        // HIDELINE.XYZ is written
  int facetFileOpen = 0;   // FACETS.XYZ is written
  int facetFileCount = 0;  // facets written to FACETS.XYZ
  int lastStyle = 0x7fffffff;
  int drawnSegments = 0;
  int pointsDrawn = 0;
  int pairTests = 0;
};
extern Hidden_Line_Run_Record Hidden_Line_Run;

// Step 6 and 7 for the facet at sorted position i (from 1); false when the
// user interrupted. removal: pairs are processed (not for negative modes).
bool Process_Hidden_Facet(int i, bool removal);
// Step 8: draws facet k (hidden parts left out or in the background style).
void Draw_Hidden_Line_Facet(int k);
// Steps 5 to 9 over the n facets in the stores: sort, blocks, pairs and
// drawing; false when the user interrupted.
bool Remove_And_Draw_Facets(int n, bool removal);
// Ends and closes FACETS.XYZ and HIDELINE.XYZ when they are open.
void Close_Hidden_Line_Files();
// The head block and the sorted-order blocks from the stores (step 5).
void Build_Hidden_Line_Blocks(int facets);
