// The return to hot-link mode after a command: a presentation stays
// clickable, and the minimum and full-screen layouts, which have no menu
// to enter the mode from, always return to it.
#include "links/hot_link_resume.h"

#include "base/engine_reset.h"
#include "console/typed_input.h"
#include "links/hot_link_command.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"
#include "links/slideshow_state.h"
#include "graphics/picture_output.h"
#include "shell/presentation_layout.h"

Hot_Link_Resume_Record Hot_Link_Resume;
YV_ENGINE_RESET_HOOK([] { Hot_Link_Resume = Hot_Link_Resume_Record{}; });

namespace {
constexpr int kMinimumLayout = 4;

bool mayResume() {
  // A command run from inside the mode's own loop ends back in that loop.
  if (Hot_Link_State.running != 0) return false;
  if (Slideshow_Player_Active() != 0 || Is_Slideshow_Running() != 0) return false;
  if (Hot_Link_State.suspended != 0) return false;
  if (Link_Mode_Ready() == 0 && yv::toolbarLayout() < kMinimumLayout) return false;
  return yv::menuCommandWaiting() == 0;
}
}  // namespace

void Resume_Hot_Link_Mode() {
  // The user left the mode: the end of that command does not bring it back.
  if (Hot_Link_State.leftByUser != 0) {
    Hot_Link_State.leftByUser = 0;
    return;
  }
  if (mayResume()) Hot_Link_Mode(yv::hot_link_mode::kLinkActions);
}
