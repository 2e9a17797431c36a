/*
 * Keeps one flag, true at start, that the setter changes and the query reads.
 */
#include "gui/text_window_state.h"

#include "base/pending.h"

namespace {
bool textWindowVisible = true;
}  // namespace

int guiTextWindowVisible() {
  YV_PENDING();
  return textWindowVisible ? 1 : 0;
}

namespace yv {
void setTextWindowVisible(bool visible) { textWindowVisible = visible; }
}  // namespace yv
