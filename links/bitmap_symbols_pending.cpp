#include "base/pending.h"
#include "links/bitmap_symbols.h"

// No bitmap pictures are cached until bitmap symbols are built.
void Reload_Bitmap_Symbols(int /*flag*/, int /*mode*/) { YV_PENDING(); }
void Refresh_Bitmap_Symbols(int /*first*/, int /*last*/) { YV_PENDING(); }
