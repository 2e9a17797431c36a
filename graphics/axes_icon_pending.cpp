#include "base/pending.h"
#include "graphics/axes_icon.h"

// Pending: the axes icon is not drawn yet.
void Draw_Axes_Icon(int&) { YV_PENDING(); }
