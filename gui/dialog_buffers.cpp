#include "gui/dialog_buffers.h"

// Every dialog row owns its widgets, texts and list contents and frees them
// when it closes; the layer keeps no list state between dialogs and no shared
// work buffer, so at the device close there is nothing left to clear.
void dlgClearListState() {}
void dlgFreeWorkBuffer() {}
