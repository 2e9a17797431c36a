// Opcodes 280-289: the beep, outside commands and the selection of the
// entities inside a rectangle.
#include <string>

#include "base/engine_reset.h"
#include "console/point_prompts.h"
#include "files/system_link.h"
#include "kirn/cells.h"
#include "kirn/kirn_selection_builtins.h"
#include "kirn/kirn_selection_window.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/outside_command_state.h"
#include "kirn/pool_texts.h"

YV_ENGINE_RECORD(Kirn_Outside_Command_Record, Kirn_Outside_Command);

using namespace yv::kirn;

namespace {

constexpr int kNoTerminal = 0;

// 281: the command's words started as a program of their own (no shell
// reads the line); the flag replaces the string number.
void outsideCommand() {
  const std::string command = poolText(getInt(Kirn_Machine.sp));
  if (command.find_first_not_of(' ') != std::string::npos) {
    int status = 0;
    Run_System_Link(1, kNoTerminal, command, static_cast<int>(command.size()), status);
    Kirn_Outside_Command.lastOk = status == 0 ? 1 : 0;
  }
  putInt(Kirn_Machine.sp, Kirn_Outside_Command.lastOk);
}

// 289: the rectangle between the corners (z not used) as the kept window;
// the entities of the mask inside it listed.
void selectInRectangle() {
  const int listAddress = popInt();
  popReal();
  const double by = popReal();
  const double bx = popReal();
  popReal();
  const double ay = popReal();
  const double ax = popReal();
  int mask = getInt(Kirn_Machine.sp);
  const double corners[4][2] = {{bx, by}, {bx, ay}, {ax, ay}, {ax, by}};
  for (int i = 0; i < 4; ++i) {
    Kirn_Selection_Window.corners[i][0] = corners[i][0];
    Kirn_Selection_Window.corners[i][1] = corners[i][1];
    Kirn_Selection_Window.corners[i][2] = 0.0;
  }
  Kirn_Selection_Window.kept = 1;
  int mode = 0, list = 0, found = mask, whole = 1;
  Kirn_Select_Entities(mask, mode, list, found, whole);
  putInt(listAddress, list);
  putInt(Kirn_Machine.sp, found);
}

}  // namespace

void Kirn_Ops_280() {
  switch (Kirn_Machine.opcode) {
    case 280: Beep_If_Enabled(); break;
    case 281: outsideCommand(); break;
    case 289: selectInRectangle(); break;
    default: break;
  }
}
