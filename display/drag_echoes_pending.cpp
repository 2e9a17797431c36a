#include "base/pending.h"
#include "display/drag_echoes.h"

// Pending: entity picking draws no drag echo yet.
void Echo_Pick_Offset_Line(double, double, double) { YV_PENDING(); }
void Echo_Pick_Rectangle(double, double, double) { YV_PENDING(); }
