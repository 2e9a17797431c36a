/*
 * Stores the last requested pane number and prompt text for the two readers; its setters report
 * themselves pending, draw nothing and turn null text into "".
 */
#include <string>

#include "base/pending.h"
#include "gui/status_panes.h"

namespace {
int g_mode = 2;
std::string g_text;
}  // namespace

void guiSetStatusMode(int mode) {
  YV_PENDING();
  g_mode = mode;
}

void set_statusline_text(const char* text) {
  YV_PENDING();
  g_text = text ? text : "";
}

void guiCloseDropDowns() { YV_PENDING(); }

namespace yv {
int statusMode() { return g_mode; }
const char* statusLineText() { return g_text.c_str(); }
}  // namespace yv
