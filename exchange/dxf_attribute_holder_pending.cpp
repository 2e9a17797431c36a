#include "base/pending.h"
#include "exchange/dxf_attribute_holder.h"

// Pending: the holder keeps no attribute records yet, so there is nothing
// to copy.
void Dxf_Copy_Drawing_NGA(int, int, int& status) {
  YV_PENDING();
  status = 0;
}
// No holder point is made yet, so none is parked.
void Dxf_Drop_Drawing_NGA() { YV_PENDING(); }
