#include "gui/status_line_mode.h"

#include "base/tracing.h"

// The layout word of status line 1, set once at start-up: 999 only its
// toolbox, 31 no Z field and the reduced 2D buttons, any other value the
// full layout.
namespace {
int statusLine1Mode = 0;
}

void set_statusline1(int value) {
  statusLine1Mode = value;
  trcPrintf("set_statusline1,istatusl1=%ld \n", static_cast<long>(value));
}

int get_statusline1() { return statusLine1Mode; }
