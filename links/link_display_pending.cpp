#include "base/pending.h"
#include "links/link_display.h"

// Hot-link mode is not built yet: no linked drawing is ever being shown.
int Link_Display_State() {
  YV_PENDING();
  return 0;
}
