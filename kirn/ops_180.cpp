// Opcodes 180-189: of this group only the file opcodes are built (180 opens
// a file in a mode the program chooses, 188 makes a file current, 189 skips
// characters of the current line); the others end the run with the message
// of an opcode not built, as a group without a handler does.
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/prompt_line.h"
#include "kirn/cells.h"
#include "kirn/kirn_files.h"
#include "kirn/kirn_messages.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/program_loader.h"

namespace {

constexpr int kInvalidOperandMessage = 1362;
constexpr int kNameField = 256;

using yv::kirn::getInt;
using yv::kirn::putInt;

// 180: the address of the mode-and-number variable is popped; the name's
// string number on top becomes the status.
void openInMode() {
  const int address = yv::kirn::popInt();
  std::string name;
  int length = 0;
  Kirn_Get_String(getInt(Kirn_Machine.sp), name, 512, length);
  name.resize(std::min(name.find('\0'), name.size()));
  int status = 0;
  // A name too long to pass on is refused, never cut to another file's.
  if (yv::trimmedRight(name).size() < static_cast<std::size_t>(kNameField)) {
    std::string field = yv::fixedField(name, kNameField);
    Prefix_Directory(field, 0);
    int fileNumber = 0;
    status = kirn_fopen(yv::trimmedRight(field), getInt(address), fileNumber);
    if (status == 1) putInt(address, fileNumber);
  }
  putInt(Kirn_Machine.sp, status);
}

void selectFile() { Kirn_Select_File(yv::kirn::popInt()); }

// 189: the count stays; above it a cell is passed over and the next holds
// 1 when the count was 0. Without an operand the run ends.
void skipChars() {
  if (Kirn_Machine.operand == 0) {
    Show_Message(kInvalidOperandMessage);
    Kirn_Halt();
    yv::kirn::pushInt(1);
    return;
  }
  const int n = getInt(Kirn_Machine.sp);
  yv::kirn::moveSp(1);
  Kirn_Skip_Chars(n);
  yv::kirn::pushInt(n == 0 ? 1 : 0);
}

}  // namespace

void Kirn_Ops_180() {
  switch (Kirn_Machine.opcode) {
    case 180: openInMode(); break;
    case 188: selectFile(); break;
    case 189: skipChars(); break;
    default: Kirn_Opcode_Not_Built(); break;
  }
}
