// What other subsystems ask about hot-link mode: whether a click is a link
// pick, whether a presentation shows the drawing, whether a link is being
// followed. A suspended mode is switched off as soon as anybody asks.
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"
#include "links/slideshow_state.h"

namespace {
// The hot-link word after the suspend check.
int hotLinkWord() {
  if (Hot_Link_State.suspended != 0) Hot_Link_State.word = yv::hot_link::kOff;
  return Hot_Link_State.word;
}
}  // namespace

int Link_Mode_Ready() {
  return hotLinkWord() != yv::hot_link::kOff && Hot_Link_State.linkBeingFollowed == 0 ? 1 : 0;
}

int Link_Or_Show_Mode() {
  return hotLinkWord() != yv::hot_link::kOff || Slideshow_Player_Active() != 0 ? 1 : 0;
}

int Hot_Link_Busy() { return Hot_Link_State.word == yv::hot_link::kFollowing ? 1 : 0; }
