#include "links/playback_stop.h"

#include "base/engine_reset.h"
#include "console/macro_state.h"
#include "graphics/input_state.h"

Playback_Stop_Record Playback_Stop;

namespace {
constexpr int kMessagesLookedAt = 8;
void resetPlaybackStop() { Playback_Stop = Playback_Stop_Record{}; }
YV_ENGINE_RESET_HOOK(resetPlaybackStop);
}  // namespace

void Check_Playback_Stop(int& stop) {
  stop = 0;
  if (yv::macroWord(yv::kMacroPlaying) == 0) return;
  // Handle what the window system has queued (a key press comes as a key
  // and a character message) so a key just pressed is seen.
  for (int i = 0; i < kMessagesLookedAt; ++i) {
    int noWait = 1;
    pump_message(noWait);
  }
  if (peek_key() == yv::kEscapeKey) {
    next_key();
    stop = 1;
  }
  if (Playback_Stop.requested != 0) {
    Playback_Stop.requested = 0;
    stop = 1;
  }
}
