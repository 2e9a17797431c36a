/*
 * Holds the frame setting and the running flag; while the flag is 0, Slideshow_Step_Wait returns
 * without waiting.
 */
#include "links/slideshow_state.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(int, Slide_Frame_Setting, 0);

namespace {
int g_playerActive = 0;
// An engine reset leaves the player marked stopped.
YV_ENGINE_RESET_HOOK([] { g_playerActive = 0; });
}  // namespace

int Slideshow_Player_Active() { return g_playerActive; }

namespace yv {
void setSlideshowPlayerActive(int active) { g_playerActive = active; }
}  // namespace yv
