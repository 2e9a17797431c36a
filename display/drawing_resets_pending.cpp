#include "base/pending.h"
#include "display/drawing_resets.h"

// The curve drawing state is not built yet: there is nothing to reset.
void Reset_Curve_Draw_State() { YV_PENDING(); }
