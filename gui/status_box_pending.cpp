#include "base/pending.h"
#include "gui/status_box.h"

// The status box is not built yet: the count is not shown anywhere.
void statusBoxSetCount(int /*cls*/, int /*count*/) { YV_PENDING(); }
