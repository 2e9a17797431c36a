#include "base/pending.h"
#include "symbols/dimension_echo.h"

// Pending: the dimension commands draw no drag echo yet.
void Echo_Dimension(double, double, double) { YV_PENDING(); }
