#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/raster_picture.h"

// Pending: raster pictures are not built; the call is noted and the text
// window says that the command is not available yet.
void Raster_Picture_Command(int mode) {
  YV_PENDING();
  yv::notePendingCommand("Raster_Picture_Command", {mode});
}
