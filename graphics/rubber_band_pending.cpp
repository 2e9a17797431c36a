#include "base/pending.h"
#include "graphics/rubber_band.h"

// The echo is not built yet: nothing is ever drawn, so erasing only forgets.
Rubber_Band_State_Record Rubber_Band_State;

void rubber_band(int erase) {
  YV_PENDING();
  if (erase == 1) {
    Rubber_Band_State.echoOn = 0;
    Rubber_Band_State.drawnBits = 0;
  }
}
