#include "base/pending.h"
#include "commands/drag_echoes.h"

// Pending: the construction and curve commands draw no echo yet.
void Echo_Point_Construction(double, double, double) { YV_PENDING(); }
void Echo_Curve(double, double, double) { YV_PENDING(); }
