// The recorder and replay state as the window layer sees it.
#include "console/macro_recorder.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/window_macro_services.h"

namespace {
// A "*" typed before the recorder was started or stopped from a window must
// not turn the next undo or redo into one that asks for a number of steps.
void clearMultipleKeys() { Option_Panel_State.multipleKeys = 0; }
}  // namespace

void Start_Recorder_From_Window() {
  clearMultipleKeys();
  Start_Mex_Recording();
}

void Stop_Recorder_From_Window() {
  clearMultipleKeys();
  Stop_Mex_Recording();
}

void Is_Recording_Macro(int& flag) { flag = yv::macroWord(yv::kMacroFileFlag) != 0 ? 1 : 0; }

void Is_Playing(int& flag) { flag = yv::macroWord(yv::kMacroPlaying) != 0 ? 1 : 0; }

void Is_Fast_Replay(int& flag) { flag = yv::macroWord(yv::kMacroFast); }

void Get_Replay_Speed(int& fast, int& pause) {
  fast = yv::macroWord(yv::kMacroFast);
  pause = yv::macroWord(yv::kMacroPause);
}
