// The switches of a presentation of linked pages: screen transitions and
// link sounds, each toggled by its menu item (and by hot-link mode's keys).
#include "bridge/bridge.h"
#include "database/edit_permission.h"
#include "display/display_state.h"
#include "links/hot_link_mode.h"
#include "shell/presentation_settings.h"

namespace {
constexpr int kTransitionsOn = 3854, kTransitionsOff = 3855;
constexpr int kSoundsOn = 3852, kSoundsOff = 3853;
constexpr int kStopSound = -1;
constexpr int kOverlayRedraw = 9;

void redrawInHotLinkMode() {
  if (Link_Mode_Ready() != 0) Redraw_With_Overlay(kOverlayRedraw);
}
}  // namespace

void Toggle_Transition_Display() {
  int& off = Redraw_Link_State.transitionsOff;
  off = off != 0 ? 0 : 1;
  Window_Message(off != 0 ? kTransitionsOff : kTransitionsOn);
  redrawInHotLinkMode();
}

void Toggle_Link_Sound() {
  int& off = Redraw_Link_State.soundOff;
  off = off != 0 ? 0 : 1;
  if (off != 0) Play_Sound("", kStopSound, 0);
  Window_Message(off != 0 ? kSoundsOff : kSoundsOn);
  redrawInHotLinkMode();
}
