#include "display/drawing_resets.h"

#include "display/stored_views.h"

// The stored views and the stored local axes belong to the drawing: a new
// drawing starts without them.
void Reset_Sub_Drawing_Slots() {
  yv::clearStoredViews();
  yv::clearStoredAxes();
}
