/*
 * Reads the pointer in a loop until a press or a large enough move ends it. The mode's digits
 * choose the cursor and rubber band, which are set up before the loop and given back after it.
 * Kirn_Track_State links the calls: each tracking leaves its end position there as the start of
 * the next, unless a new anchor replaces it.
 */
#include "kirn/kirn_track_input.h"

#include <cmath>

#include "base/engine_reset.h"
#include "console/output_areas.h"
#include "console/point_input_loop.h"
#include "graphics/drawing_cursor_queries.h"
#include "graphics/input_state.h"
#include "graphics/locator_mode.h"
#include "graphics/point_wrappers.h"
#include "graphics/rubber_band.h"
#include "kirn/kirn_input_builtins.h"

YV_ENGINE_RECORD(Kirn_Track_State_Record, Kirn_Track_State);

namespace {

constexpr int kMarksCursorTens = 2;

// What the tracking changed of the cursor and the echo, to give back.
struct Cursor_Setup {
  // Mode 21 gives tens 2 and units 1: the marks cursor with rubber band kind 1.
  int tens = 0, units = 0;
  // Filled only for tens 2, and savedState only for units 1 or more; restoreCursor tests the same
  // digits before using them.
  int savedType = 0;
  int savedState = 0;
};

Cursor_Setup setUpCursor(int mode) {
  Cursor_Setup c;
  c.tens = mode / 10;
  c.units = mode % 10;
  if (mode == 0) return c;
  if (c.tens >= 1) {
    if (c.tens == kMarksCursorTens) {
      get_cursor_type(c.savedType);
      int type = yv::echo::kMarksCursor;
      set_cursor_type(type);
    }
    int echoMode = yv::echo::kModeEcho;
    set_cursor_mode(echoMode);
  } else {
    int none = yv::echo::kModeNone;
    set_cursor_mode(none);
  }
  if (c.units >= 1) {
    c.savedState = Drawing_Cursor_State();
    const Kirn_Track_State_Record& t = Kirn_Track_State;
    // Without an anchor the band is switched on with no start point passed.
    if (t.anchorSet != 0) Rubber_Band_From(t.anchor[0], t.anchor[1], t.anchor[2]);
    Rubber_Band_On(c.units);
  } else {
    Resume_Cursor_Echo();
  }
  return c;
}

void restoreCursor(const Cursor_Setup& c) {
  if (c.tens >= 1) {
    int none = yv::echo::kModeNone;
    set_cursor_mode(none);
    if (c.tens == kMarksCursorTens) {
      int type = c.savedType;
      set_cursor_type(type);
    }
  }
  if (c.units >= 1) Rubber_Band_On(c.savedState);
  Rubber_Band_Off();
}

// Between two readings one window message is handled, waited for when
// none is pending: the pointer at rest reads as a move again.
void handlePendingMessage() {
  int wait = 0;
  pump_message(wait);
}

}  // namespace

void Kirn_Set_Rubber_Band_Anchor(double x, double y, double z) {
  Kirn_Track_State_Record& t = Kirn_Track_State;
  t.anchorSet = 1;
  t.anchor[0] = x, t.anchor[1] = y, t.anchor[2] = z;
  // Moving the start as well makes the anchor replace the end of the last tracking.
  t.from[0] = x, t.from[1] = y;
}

void Kirn_Track_Input(int keyFlag, int mode, double distance, double& x, double& y, double& z,
                      int& key) {
  Kirn_Track_State_Record& t = Kirn_Track_State;
  Kirn_Last_Input.x = t.from[0];
  Kirn_Last_Input.y = t.from[1];
  // The start stays fixed during the loop, so the net displacement counts, not the path travelled.
  const double x0 = t.from[0], y0 = t.from[1];
  if (keyFlag != 0)
    Set_Locator_Mode(1);
  else
    Cursor_Refresh_Hook();
  const Cursor_Setup setup = setUpCursor(mode);
  key = yv::kirn::kNoTrackKey;
  Kirn_Last_Input.key = yv::kirn::kNoTrackKey;
  for (;;) {
    int code = 0, outside = 0;
    constexpr int kNoDrag = 0, kEchoMode = 2, kEcho = 0;
    Point_Input_Loop_Plain(x, y, z, outside, code, kNoDrag, kEchoMode, kEcho);
    if (code >= 1) {
      if (keyFlag == 0) {
        Cursor_Refresh_Hook();
        break;
      }
      key = next_locator_event();
      // A code equal to the stored key word, set to kNoTrackKey before the loop, does not end the
      // tracking; the pointer is read again.
      if (key != Kirn_Last_Input.key) break;
      Kirn_Last_Input.key = key;
      handlePendingMessage();
      continue;
    }
    // Each axis is tested alone: with distance 10 a move of (9, 9) goes on and (10, 0) ends.
    // Distance 0 ends at the first reading without a press.
    if (std::fabs(x - x0) >= distance || std::fabs(y - y0) >= distance) {
      Kirn_Last_Input.x = x;
      Kirn_Last_Input.y = y;
      break;
    }
    handlePendingMessage();
  }
  if (keyFlag != 0) {
    Set_Locator_Mode(0);
    Cursor_Refresh_Hook();
  }
  restoreCursor(setup);
  // This is done after a press too, not only after a full move.
  t.from[0] = x, t.from[1] = y;
}
