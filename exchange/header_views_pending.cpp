#include "base/pending.h"
#include "exchange/dxf_header_step.h"

// The *ACTIVE view and the 3D view come with the header's views: none is
// taken over.
void Dxf_Active_View() { YV_PENDING(); }
void Dxf_3D_View(double, int) { YV_PENDING(); }
