/*
 * Forwards macro replay to the command loop: a step dispatches one next code, and the state words
 * are read afresh on each call.
 */
#include "gui/macro_step_bridges.h"

#include "console/macro_state.h"
#include "shell/command_loop.h"
#include "shell/menu_tree_dispatch.h"

namespace {
bool playing() { return yv::macroWord(yv::kMacroPlaying) != 0; }
}  // namespace

void yvMacroStepIfPlaying() {
  if (playing()) yvMacroStep();
}

void yvMacroStep() { mnDispatch(tcNextCode); }

int yvMacroPlayingAndRecording() {
  return playing() && yv::macroWord(yv::kMacroRecording) != 0 ? 1 : 0;
}

void yvMacroEnd() { End_Mex_Playback(); }
