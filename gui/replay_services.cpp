// The toolkit's side of a replayed recording: the pause between replayed
// commands at the slow and automatic speeds, the restart of an automatic
// demonstration, and the message window's close when the replay ends.
#include <utility>

#include "console/macro_state.h"
#include "console/playback_pacing.h"
#include "console/prompt_line.h"
#include "console/window_macro_services.h"
#include "gui/frame_services.h"
#include "gui/pumping_wait.h"

namespace {

constexpr unsigned kSlowPauseMs = 1000;

}  // namespace

void Replay_Pause() {
  // NORMAL and FAST do not pause; SLOW waits a second, AUTO its step pause.
  if (yv::macroWord(yv::kMacroPause) == 0) return;
  // AUTO is the replay's own automatic step: its step pause, and a typed
  // "~" or "$" ends the replay there.
  if (yv::macroWord(yv::kMacroFast) != 0) {
    yv::autoSpeedStep();
    return;
  }
  Wait_Pumping_Messages(kSlowPauseMs);
}

void Close_Replay_Window() { Close_Message_Window(); }

bool Replay_Restart_Wanted() {
  // Only the automatic demonstration starts again, and only a recording that
  // replayed something: an empty one would restart for ever. A replay that
  // the user ended stays ended. The end of a replay puts the speed back to
  // NORMAL: the speed it ended with decides.
  if (std::exchange(Replay_Speed_State.endedByKey, 0) != 0) return false;
  int pause = 0, fast = 0;
  yv::endedReplaySpeed(pause, fast);
  return pause != 0 && fast != 0 && yv::playbackRewindable();
}

void Replay_Restart() {
  if (!yv::rewindPlayback()) return;
  // The demonstration goes on at the speed it ended with.
  yv::endedReplaySpeed(yv::macroWord(yv::kMacroPause), yv::macroWord(yv::kMacroFast));
  Start_Transcript_Replay();
}
