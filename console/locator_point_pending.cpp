#include "base/engine_reset.h"
#include "base/pending.h"
#include "console/locator_point.h"
#include "console/macro_state.h"
#include "geometry/view_points.h"
#include "graphics/cursor_readout.h"
#include "graphics/input_state.h"
#include "graphics/locator_waits.h"

YV_ENGINE_RECORD(Point_Input_State_Record, Point_Input_State);

namespace {

using namespace yv::locator_key;

constexpr char kEscape = 27;
constexpr unsigned char kSpecialKey = yv::kSpecialKeyMarker;

// A typed key as the point reader answers it: Space, line feed and Enter ask
// for the last point, "!", "]" and Escape cancel, any other is a character.
int keyOfCharacter(char c) {
  switch (c) {
    case ' ':
    case '\n':
    case '\r': return kLastPoint;
    case '!':
    case ']':
    case kEscape: return kCancel;
    default: return kTypedCharacter;
  }
}

// The pointer in model coordinates on z = 0.
void pointerPosition(double& x, double& y, double& z) {
  int outside = 0;
  read_locator(x, y, outside);
  z = 0.0;
  Device_To_Model_Point(x, y, z);
}

void readPoint(int& key, double& x, double& y, double& z) {
  for (;;) {
    int code = 0;
    wait_locator_or_key(code);
    if (code == 0 && peek_key() != 0) {
      char c = 0;
      read_key(c);
      if (static_cast<unsigned char>(c) == kSpecialKey) {
        read_key(c);  // function keys are not taken here
        continue;
      }
      key = keyOfCharacter(c);
      return;
    }
    if (Input_State.quitSeen != 0) {
      key = kCancel;
      return;
    }
    pointerPosition(x, y, z);
    Show_Cursor_Coordinates(x, y, z);
    if (code <= 0) continue;  // the pointer moved
    key = code > kCancel && code != kPassedThrough ? kCancel : code;
    return;
  }
}

}  // namespace

// Pending: the least of the point-input loop: it waits for one button or key
// of the drawing window, shows the pointer's coordinates while it moves and
// maps the position into the model; snaps, macros and the command keys of
// the full loop are not there yet.
void Read_Locator_Point(int& key, double& x, double& y, double& z, int /*readerMode*/) {
  YV_PENDING();
  // While it waits the drawing window takes every button press as input.
  int& waiting = yv::macroWord(yv::kMacroInputWait);
  const int wasWaiting = waiting;
  waiting = 1;
  readPoint(key, x, y, z);
  waiting = wasWaiting;
}

// Pending: macro recording is not built yet.
void Record_Point_Answer(double, double, double) { YV_PENDING(); }
