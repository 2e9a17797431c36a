// The toolkit's side of a replayed recording: the pause between replayed
// commands at the slow and automatic speeds, the restart of an automatic
// demonstration, and the message window's close when the replay ends.
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/window_macro_services.h"
#include "gui/event_reader.h"
#include "gui/frame_services.h"
#include "platform/window/window.h"

namespace {

constexpr unsigned kSlowPauseMs = 1000;
constexpr unsigned kMsPerTenth = 100;
constexpr int kAutoStepPauseWord = 1;

bool g_elapsed = false;

void onElapsed(pl::Window, std::uint32_t, std::uintptr_t, std::uint32_t) { g_elapsed = true; }

// Waits, handling every message meanwhile (timers, paints and input keep
// running); a quit request ends the wait early.
void waitPumping(unsigned ms) {
  if (ms == 0) return;
  g_elapsed = false;
  const std::uintptr_t id = pl::setTimer(pl::kNoWindow, 0, ms, onElapsed);
  while (!g_elapsed) {
    GxHandle window = 0;
    int code = G_NONE, x = 0, y = 0;
    gxPumpDialogMessage(window, code, x, y);
    if (code == G_QUIT) break;
  }
  pl::killTimer(pl::kNoWindow, id);
}

}  // namespace

void Replay_Pause() {
  // NORMAL and FAST do not pause; SLOW waits a second, AUTO its step pause.
  if (yv::macroWord(yv::kMacroPause) == 0) return;
  const bool automatic = yv::macroWord(yv::kMacroFast) != 0;
  const int tenths = yv::macroWord(kAutoStepPauseWord);
  waitPumping(automatic ? static_cast<unsigned>(tenths > 0 ? tenths : 0) * kMsPerTenth
                        : kSlowPauseMs);
}

void Close_Replay_Window() { Close_Message_Window(); }

bool Replay_Restart_Wanted() {
  // Only the automatic demonstration starts again, and only a recording that
  // replayed something: an empty one would restart for ever.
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
