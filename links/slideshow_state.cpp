#include "links/slideshow_state.h"

#include "base/pending.h"

int Slideshow_Player_Active() {
  YV_PENDING();
  return 0;
}
