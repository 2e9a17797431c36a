#include "gui/toolbox_hiding.h"

#include "base/engine_reset.h"
#include "bridge/panels.h"
#include "graphics/device_primitives.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_visibility.h"

YV_ENGINE_RECORD(Toolboxes_Shown_Record, Toolboxes_Shown);

namespace {
constexpr int kOverDrawingOnly = 0;
}  // namespace

void guiSetToolboxesShown(int code) {
  if (code < 1) {
    // The paint of what a hidden toolbox uncovered is handled before this
    // returns (the toolbox layer pumps the pending messages). The drawing
    // window keeps its pixels under a window above it, so that paint shows
    // the picture as it is: a redraw would erase it first, and while a
    // command hides the toolboxes it would stay erased.
    tbShowActive(0, code == kOverDrawingOnly ? 1 : 0);
    Toolboxes_Shown.shown = 0;
    flush_output();
  } else if (tbToolboxesAllowed() != 0) {
    tbShowActive(1, 0);
    Toolboxes_Shown.shown = 1;
  }
  Set_Toolbox_Shown_Flag(code == kOverDrawingOnly ? 1 : 0);
}

void guiHideToolboxes() {
  guiSetToolboxesShown(-1);
  tbAllowToolboxes(0);
}

void guiShowToolboxes() {
  tbAllowToolboxes(1);
  guiSetToolboxesShown(1);
}
