// Hatch samples are drawn by their own subsystem, which does not draw them
// yet: those list items show their texts only.
#include "base/pending.h"
#include "graphics/attribute_samples.h"

void Draw_Hatch_Sample(int, int, int, int, int) { YV_PENDING(); }
