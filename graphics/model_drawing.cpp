#include "graphics/model_drawing.h"

#include "base/pending.h"

// The drawing device is not built yet: moves and draws reach no output.
void Move_To_XYZ(double /*x*/, double /*y*/, double /*z*/) { YV_PENDING(); }
void Draw_To(double /*x*/, double /*y*/, double /*z*/) { YV_PENDING(); }
