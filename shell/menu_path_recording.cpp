// Recording menu paths into macro recordings.
#include "shell/menu_path_recording.h"

#include <string>

#include "base/tracing.h"
#include "console/macro_path.h"
#include "console/macro_state.h"
#include "console/window_command_replay.h"
#include "files/colour_tables.h"
#include "gui/shell_bridges.h"
#include "shell/command_loop.h"
#include "shell/menu_catalogue.h"
#include "shell/menu_routing.h"

namespace {
// One-shot: set by yvSkipNextRecord and cleared by the first path it holds back.
bool g_skipNext = false;
}  // namespace

void yvSkipNextRecord(int flag) { g_skipNext = flag != 0; }
void mnSetMacroStop(int flag) { yvSkipNextRecord(flag); }

bool yvReplayingFile() { return yv::macroWord(yv::kMacroPlaying) != 0; }

int yvNextReplayedCode() {
  int code = 0;
  Read_Window_Command(code);
  return code;
}

void yvRunReplayLoop() { Replay_Loop(); }

void yvReloadColourTable() {
  constexpr int kCurrentTable = 90;
  Load_Colour_Table(kCurrentTable);
}

void yvWriteCommandMEXCodes() {
  // Tested before the skip flag, so a skip requested during a replay is not used up here and still
  // applies to the first path after it.
  if (yvReplayingFile()) {
    trcPrintf("yvWriteCommandMEXCodes> end\n");
    return;
  }
  if (g_skipNext) {
    g_skipNext = false;
    return;
  }
  // Zeroed codes and empty names mean that a path of two steps passes 0 and "" for steps three and
  // four.
  int codes[yv::kMaxPathCodes] = {};
  std::string names[yv::kMaxPathCodes];
  int count = 0;
  mnGetPathCodes(codes, names, count, yv::kMaxPathCodes);
  // Four codes and four names are always passed, so kMaxPathCodes must not drop below 4. Both
  // setters must run before Record_Menu_Path.
  Set_Menu_Path(count, codes[0], codes[1], codes[2], codes[3]);
  Set_Menu_Labels(names[0], static_cast<int>(names[0].size()), names[1],
                  static_cast<int>(names[1].size()), names[2], static_cast<int>(names[2].size()),
                  names[3], static_cast<int>(names[3].size()));
  Record_Menu_Path();
}
