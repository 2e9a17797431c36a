#include "base/pending.h"
#include "gui/dialog_buffers.h"

// The dialog layer is not built yet: it holds no list state and no buffer.
void dlgClearListState() { YV_PENDING(); }
void dlgFreeWorkBuffer() { YV_PENDING(); }
