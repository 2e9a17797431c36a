#include "base/pending.h"
#include "commands/point_display.h"

// Pending: point markers are not drawn around point picks yet.
void Show_Points_Mode(int /*n*/) { YV_PENDING(); }
