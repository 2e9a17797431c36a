// The snap menu: a typed key or the menu chooses how the next point is
// taken, switches the grid for it, or runs a view step in the middle of the
// command; "+", "-" and "1" to "6" scale and turn moved or copied symbols.
#include <cstdlib>

#include "console/locator_point.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "display/snap_menu.h"
#include "display/snap_menu_parts.h"
#include "display/view_tables.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"

namespace {

using namespace yv::snap_menu;

constexpr int kModeMessageBase = 1300, kPairMessageBase = 3493, kKeptMessage = 1304;
constexpr int kOffsetNotice = 446, kFirstPointNotice = 3760;
constexpr int kRepeatKey = 1;

// One call's working words.
struct Call {
  int status = kPlain;
  int reverseField = 0;
  bool pointPick = false;
  bool pointTaken = false;
  Offer offer;
};

// The code a cancel gives: the default mode while a layout word is set.
int endedCode() { return Pen_State.snapMenuLayout != 0 ? Pen_State.defaultSnapMode : 0; }

bool isSymbolKey(char key) { return key == '+' || key == '-' || (key >= '1' && key <= '6'); }

// Message m in the message window; a mode kept as the default says so on
// the prompt line and comes back negated.
int announce(int message, int code, bool reverse) {
  Show_Message(message);
  if (!reverse) return code;
  Prompt_Message(kKeptMessage);
  return -code;
}

// Codes whose base point may be picked inside the menu.
bool usesMenuPoint(int code) {
  const int c = std::abs(code);
  return (c >= 15 && c <= 17) || (c >= 22 && c <= 23);
}

// Steps after a choice: the free codes, the messages, the point picked in
// the menu, the grid and the view steps.
int carryOut(Call& c, int code) {
  const bool reverse = c.reverseField != 0;
  if (code == -2) code = kFreeNoGrid;
  if (code == -1) code = kFreeOnGrid;
  if (code >= kFirstPairSnap && code <= kLastPairSnap)
    code = announce(kPairMessageBase + code, code, reverse);
  if (!usesMenuPoint(code)) c.pointPick = false;
  if (c.pointPick) {
    if (!takeMenuPoint()) {
      c.status = kCancelled;
      return 0;
    }
    c.pointTaken = true;
  }
  if (code >= kFirstSnap && code <= kLastSnap)
    code = announce(kModeMessageBase + code, code, reverse);
  if (code == kGridToggle || code == kGridOffset) switchGridForPoint(code);
  const int magnitude = std::abs(code);
  if (magnitude == 14 || magnitude == 22) Show_Message(kOffsetNotice);
  if (magnitude == 20 || magnitude == 21) Show_Message(kFirstPointNotice);
  if (code >= kPan && code <= kTurnView && c.status < kEnded) runViewStep(code, c.status);
  return code;
}

int fromMenu(Call& c) {
  const int pickMode = Output_Area_State.pickMode;
  Set_Pick_Mode(0);
  c.reverseField = c.status == kRepeated ? 1 : 0;
  const int choice = chooseFromMenu(c.offer, c.reverseField);
  Set_Pick_Mode(pickMode);
  if (choice < 0) {
    c.status = kCancelled;
    return endedCode();
  }
  return carryOut(c, choice - 3);
}

int choose(Call& c, char key) {
  if (key == ' ') return fromMenu(c);
  if (key == '!' || key == '$') {
    c.status = kCancelled;
    return endedCode();
  }
  if (isSymbolKey(key) && symbolsTakeKeys()) {
    stepMovedSymbols(key);
    return kSymbolStep;
  }
  const int item = itemForKey(key, c.offer);
  if (item == 0) return fromMenu(c);
  Select_Output_Area(yv::area::kDrawingArea);
  c.reverseField = c.status == kRepeated ? 1 : 0;
  return carryOut(c, item - 3);
}

}  // namespace

void Choose_Snap_Mode(int& code, char key, int, int& repeat) {
  double x = 0, y = 0, z = 0;
  yv::lastPoint(x, y, z);
  Suspend_Macro_Input(1);
  const int pickMode = Output_Area_State.pickMode;
  Call c;
  if (repeat == kRepeatKey) c.status = kRepeated;
  repeat = 0;
  c.offer = offerItems(Pen_State.snapMenuLayout, Pen_State.commandPhase, symbolsTakeKeys());
  c.pointPick = c.offer.pointPick;
  code = choose(c, key);
  Set_Pick_Mode(pickMode);
  Save_Viewport_State();
  Suspend_Macro_Input(0);
  // A point picked inside the menu is the base of the chosen snap: it stays
  // the last point.
  if (!c.pointTaken) yv::keepLastPoint(x, y, z);
}
