#include "base/pending.h"
#include "graphics/point_markers.h"

// Pending: point markers are not built yet.
void Draw_Point_Marker(int, int, int, int) { YV_PENDING(); }
