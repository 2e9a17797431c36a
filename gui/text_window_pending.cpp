#include "base/pending.h"
#include "gui/text_window.h"

// The text window is not built yet, so it never exists: nothing is added.
void guiTextWindowAdd(const char* /*text*/) { YV_PENDING(); }
