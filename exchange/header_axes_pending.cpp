#include "base/pending.h"
#include "exchange/dxf_header_step.h"

// The user coordinate systems come with the stored axes of an import: none
// is taken over.
void Dxf_Axes() { YV_PENDING(); }
