#include "base/pending.h"
#include "exchange/dxf_attribute_holder.h"

// No holder point is made yet, so none is parked.
void Dxf_Drop_Drawing_NGA() { YV_PENDING(); }
