#include "base/pending.h"
#include "graphics/core_close.h"

// The display device keeps nothing open that must be closed yet.
void Close_Down_Core() { YV_PENDING(); }
