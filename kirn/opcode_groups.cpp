#include "kirn/opcode_groups.h"

#include "console/prompt_line.h"
#include "kirn/kirn_messages.h"
#include "kirn/machine.h"

// One entry per group of ten opcodes from 100 to 699, by group number less
// ten.
const Kirn_Group_Handler Kirn_Group_Handlers[kHandledGroups] = {
    Kirn_Ops_100, Kirn_Ops_110, Kirn_Ops_120, Kirn_Ops_130, Kirn_Ops_140,
    Kirn_Ops_150, Kirn_Ops_160, Kirn_Ops_170, Kirn_Ops_180, Kirn_Ops_190,
    Kirn_Ops_200, Kirn_Ops_210, Kirn_Ops_220, Kirn_Ops_230, Kirn_Ops_240,
    Kirn_Ops_250, Kirn_Ops_260, Kirn_Ops_270, Kirn_Ops_280, Kirn_Ops_290,
};

void Kirn_Opcode_Not_Built() {
  Show_Message_Two_Ints(yv::kirn::kUnbuiltOpcodeMessage, Kirn_Machine.opcode,
                        Kirn_Machine.fetchIndex);
  Kirn_Halt();
}
