// Opcodes 180-189: of them only 188, which makes an open file the current
// one, so that programs read and write their own files; the others are not
// built yet and end the run as any group not built does.
#include "console/prompt_line.h"
#include "kirn/cells.h"
#include "kirn/kirn_files.h"
#include "kirn/kirn_messages.h"
#include "kirn/opcode_groups.h"

namespace {
constexpr int kSelectFile = 188;
}  // namespace

void Kirn_Ops_180() {
  if (Kirn_Machine.opcode == kSelectFile) {
    Kirn_Select_File(yv::kirn::popInt());
    return;
  }
  Show_Message_Two_Ints(yv::kirn::kUnbuiltOpcodeMessage, Kirn_Machine.opcode,
                        Kirn_Machine.fetchIndex);
  Kirn_Halt();
}
