// The link drawing's merge is not built yet: nothing of the file is taken.
#include "base/pending.h"
#include "symbols/merge_link_drawing.h"

void Merge_Link_Drawing(double& /*sx*/, double& /*sy*/, double& /*sz*/) { YV_PENDING(); }
