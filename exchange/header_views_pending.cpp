#include "base/pending.h"
#include "exchange/dxf_header_step.h"

// The 3D view of the header comes with the view transform: none is set.
void Dxf_3D_View(double, int) { YV_PENDING(); }
