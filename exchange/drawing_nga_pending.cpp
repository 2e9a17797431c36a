#include "base/pending.h"
#include "exchange/drawing_nga.h"

// The attribute records come with their own converters: until then the
// header's own data is not kept.
void Dxf_Drawing_NGA() { YV_PENDING(); }
