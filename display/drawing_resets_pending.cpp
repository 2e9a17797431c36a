#include "base/pending.h"
#include "display/drawing_resets.h"

// The saved views, sub-drawing slots and curve drawing state are not built
// yet: there is nothing to reset.
void Reset_Sub_Drawing_Slots() { YV_PENDING(); }
void Reset_Curve_Draw_State() { YV_PENDING(); }
