// The tools and settings command group. Built: the grid switch of the
// display options and of the toolbox's "SNAP" button (group 1 with the grid
// mode, also any group outside 1 to 13, and group 2 for off), and Set > True
// Type Fonts On, Off and Toggle (group 13, items 3 to 5); the other items
// are not part of the program yet and do nothing.
#include "attributes/session_flags.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/command_end.h"
#include "display/entity_drawing.h"
#include "attributes/tools_command.h"
#include "graphics/grid_state.h"
#include "gui/screen_layout_services.h"
#include "links/command_start.h"
#include "shell/ini_access.h"

namespace {

constexpr int kGridModeGroup = 1, kGridOffGroup = 2, kSettingsGroup = 13;
constexpr int kLastGroup = 13;
constexpr int kGridOff = -1;
constexpr int kTrueTypeOn = 3, kTrueTypeOff = 4, kTrueTypeToggle = 5;

// Group 1 and every group outside the thirteen set the grid mode to the item.
bool setsGridMode(int group) { return group == kGridModeGroup || group < 1 || group > kLastGroup; }

bool switchesTrueType(int group, int item) {
  return group == kSettingsGroup && item >= kTrueTypeOn && item <= kTrueTypeToggle;
}

// The TrueType display after an item of the True Type Fonts menu.
int trueTypeAfter(int item, int display) {
  switch (item) {
    case kTrueTypeOn: return 1;
    case kTrueTypeOff: return 0;
    default: return display != 0 ? 0 : 1;
  }
}

void switchTrueType(int item) {
  Session_Flags.trueTypeDisplay = trueTypeAfter(item, Session_Flags.trueTypeDisplay);
  Redraw_Picture();
  // The display becomes the default the drawing passes return to, and the
  // next start begins with it.
  Session_Flags.trueTypeDefault = Session_Flags.trueTypeDisplay;
  Put_Misc_Int("TTF", Session_Flags.trueTypeDisplay);
}

}  // namespace

namespace yv {
bool toolsCommandBuilt(int group, int item) {
  return setsGridMode(group) || group == kGridOffGroup || switchesTrueType(group, item);
}
}  // namespace yv

void Tools_Command(int& code, int& argument) {
  if (!yv::toolsCommandBuilt(code, argument)) {
    YV_PENDING();
    yv::notePendingCall("Tools_Command", {code, argument});
    return;
  }
  int word = 0;
  Begin_Command(word);
  // Switching the grid draws it once in exclusive-or: on, it shows; off,
  // the same drawing takes it away.
  if (setsGridMode(code))
    Set_Grid_Mode(argument);
  else if (code == kGridOffGroup)
    Set_Grid_Mode(kGridOff);
  else
    switchTrueType(argument);
  End_Entity_Command();
}
