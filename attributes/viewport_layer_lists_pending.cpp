#include "attributes/viewport_layouts.h"
#include "base/pending.h"
#include "base/pending_calls.h"

// Pending: the layer lists of user viewports and reference symbols.
void Define_Viewport_Layers() {
  YV_PENDING();
  yv::notePendingCommand("Define_Viewport_Layers");
}
void Define_Refsym_Layers() {
  YV_PENDING();
  yv::notePendingCommand("Define_Refsym_Layers");
}
