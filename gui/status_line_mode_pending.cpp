#include "base/pending.h"
#include "gui/status_line_mode.h"

// Status line 1 is not built yet: the mode is kept for it.
namespace {
int statusLine1Mode = 0;
}

void set_statusline1(int value) {
  YV_PENDING();
  statusLine1Mode = value;
}

int get_statusline1() { return statusLine1Mode; }
