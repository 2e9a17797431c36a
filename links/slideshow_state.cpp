#include "links/slideshow_state.h"

#include "base/pending.h"

namespace {
int g_playerActive = 0;
}

int Slideshow_Player_Active() {
  YV_PENDING();
  return g_playerActive;
}

namespace yv {
void setSlideshowPlayerActive(int active) { g_playerActive = active; }
}  // namespace yv
