#include "base/pending.h"
#include "links/bitmap_symbols.h"

// No bitmap pictures are cached yet (each draw reads its picture afresh):
// there is nothing to reload.
void Reload_Bitmap_Symbols(int /*flag*/, int /*mode*/) { YV_PENDING(); }
