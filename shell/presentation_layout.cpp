#include "shell/presentation_layout.h"

#include "gui/command_path.h"
#include "gui/toolbar.h"

int yv::toolbarLayout() { return get_toolbar_mode(); }
int yv::menuCommandWaiting() { return gxIsCommandQueued(); }
