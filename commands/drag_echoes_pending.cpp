#include "base/pending.h"
#include "commands/drag_echoes.h"

// Pending: the point construction commands draw no echo yet.
void Echo_Point_Construction(double, double, double) { YV_PENDING(); }
