#include "base/pending.h"
#include "display/display_state.h"
#include "display/entity_drawing.h"

// The regeneration of the whole picture is not built yet.
void Redraw_Picture() { YV_PENDING(); }
void Redraw_With_Overlay(int /*flag*/) { YV_PENDING(); }
