/*
 * Works on the shared rubber-band and screen records: one function reads the cursor state, the
 * other changes shape and mode.
 */
#include "graphics/drawing_cursor_queries.h"

#include "graphics/device_records.h"
#include "graphics/rubber_band.h"

int Drawing_Cursor_State() {
  const Rubber_Band_State_Record& r = Rubber_Band_State;
  if (r.cursorMode != yv::echo::kModeNone && r.kind != yv::echo::kNoBand) return 1;
  // A blank handle of 0 never counts as the empty shape, even when the current handle is also 0.
  const bool emptyShape =
      Screen_Setup.blankCursor != 0 && Screen_Setup.currentCursor == Screen_Setup.blankCursor;
  return r.cursorMode == yv::echo::kModeEcho && emptyShape ? 1 : 0;
}

void Show_Arrow_Cursor() {
  yv::showCursorHandle(Screen_Setup.arrowCursor);
  int mode = yv::echo::kModeEcho;
  set_cursor_mode(mode);
}
