#include "base/pending.h"
#include "output/picture_handles.h"

// Raster pictures are not built yet: no picture is held, the slot is cleared.
void imgDeleteHandle(int& slot) {
  YV_PENDING();
  slot = 0;
}
