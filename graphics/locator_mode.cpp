/*
 * Switching on puts the right button's code aside and sets it to 0; switching off restores it.
 */
#include "graphics/locator_mode.h"

#include "base/engine_reset.h"
#include "graphics/device_records.h"

YV_ENGINE_RECORD(Locator_Mode_Record, Locator_Mode);

void Set_Locator_Mode(int flag) {
  Locator_Mode_Record& m = Locator_Mode;
  if (flag != 0) {
    // A second switch-on must not save again, or the 0 would replace the kept code.
    if (m.on != 0) return;
    m.savedRightCode = Screen_Setup.rightCode;
    Screen_Setup.rightCode = 0;
    m.on = 1;
    return;
  }
  if (m.on == 0) return;
  Screen_Setup.rightCode = m.savedRightCode;
  m.on = 0;
}
