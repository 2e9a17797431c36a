// The tools and settings command group. Built: Set > True Type Fonts On,
// Off and Toggle (group 13, items 3 to 5); the other items are not part of
// the program yet and do nothing.
#include "attributes/session_flags.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/command_end.h"
#include "display/entity_drawing.h"
#include "attributes/tools_command.h"
#include "gui/screen_layout_services.h"
#include "links/command_start.h"
#include "shell/ini_access.h"

namespace {

constexpr int kSettingsGroup = 13;
constexpr int kTrueTypeOn = 3, kTrueTypeOff = 4, kTrueTypeToggle = 5;

// The TrueType display after an item of the True Type Fonts menu.
int trueTypeAfter(int item, int display) {
  switch (item) {
    case kTrueTypeOn: return 1;
    case kTrueTypeOff: return 0;
    default: return display != 0 ? 0 : 1;
  }
}

}  // namespace

namespace yv {
bool toolsCommandBuilt(int group, int item) {
  return group == kSettingsGroup && item >= kTrueTypeOn && item <= kTrueTypeToggle;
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
  Session_Flags.trueTypeDisplay = trueTypeAfter(argument, Session_Flags.trueTypeDisplay);
  Redraw_Picture();
  // The display becomes the default the drawing passes return to, and the
  // next start begins with it.
  Session_Flags.trueTypeDefault = Session_Flags.trueTypeDisplay;
  Put_Misc_Int("TTF", Session_Flags.trueTypeDisplay);
  End_Entity_Command();
}
