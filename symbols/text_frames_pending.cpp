#include "base/pending.h"
#include "symbols/text_frames.h"

// Text frames are not built yet: nothing is shown.
void Text_Frame(int /*value*/) { YV_PENDING(); }
