#include "kirn/opcode_groups.h"

#include "console/prompt_line.h"
#include "kirn/kirn_messages.h"
#include "kirn/machine.h"

// One entry per group of ten opcodes from 100 to 699, by group number less
// ten.
const Kirn_Group_Handler Kirn_Group_Handlers[kHandledGroups] = {
    Kirn_Ops_100, Kirn_Ops_110, Kirn_Ops_120, Kirn_Ops_130, Kirn_Ops_140,
    Kirn_Ops_150, Kirn_Ops_160, Kirn_Ops_170, Kirn_Ops_180, Kirn_Ops_190,
};

void Kirn_Opcode_Not_Built() {
  Show_Message_Two_Ints(yv::kirn::kUnbuiltOpcodeMessage, Kirn_Machine.opcode,
                        Kirn_Machine.fetchIndex);
  Kirn_Halt();
}
