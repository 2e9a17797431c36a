/*
 * Maps opcodes 100 to 699 to their handlers through a table indexed by opcode / 10 - 10, so opcode
 * 117 selects entry 1, Kirn_Ops_110. The order of the entries is the whole mapping: one moved or
 * left out sends opcodes to the wrong decade. A handler reads the full opcode from the machine
 * itself.
 */
#include "kirn/opcode_groups.h"

#include "console/prompt_line.h"
#include "kirn/kirn_messages.h"
#include "kirn/machine.h"

// One entry per group of ten opcodes from 100 to 699, by group number less
// ten; a null entry is a group no handler serves yet.
const Kirn_Group_Handler Kirn_Group_Handlers[kHandledGroups] = {
    Kirn_Ops_100, Kirn_Ops_110, Kirn_Ops_120, Kirn_Ops_130, Kirn_Ops_140, Kirn_Ops_150,
    Kirn_Ops_160, Kirn_Ops_170, Kirn_Ops_180, Kirn_Ops_190, Kirn_Ops_200, Kirn_Ops_210,
    Kirn_Ops_220, Kirn_Ops_230, Kirn_Ops_240, Kirn_Ops_250, Kirn_Ops_260, Kirn_Ops_270,
    Kirn_Ops_280, Kirn_Ops_290, Kirn_Ops_300, Kirn_Ops_310, Kirn_Ops_320, Kirn_Ops_330,
    Kirn_Ops_340, Kirn_Ops_350, Kirn_Ops_360, Kirn_Ops_370, Kirn_Ops_380, Kirn_Ops_390,
    Kirn_Ops_400, Kirn_Ops_410, Kirn_Ops_420, Kirn_Ops_430, Kirn_Ops_440, Kirn_Ops_450,
    Kirn_Ops_460, Kirn_Ops_470, Kirn_Ops_480, Kirn_Ops_490, Kirn_Ops_500, Kirn_Ops_510,
    Kirn_Ops_520, Kirn_Ops_530, Kirn_Ops_540, Kirn_Ops_550, Kirn_Ops_560, Kirn_Ops_570,
    Kirn_Ops_580, Kirn_Ops_590, Kirn_Ops_600, Kirn_Ops_610, Kirn_Ops_620, Kirn_Ops_630,
    Kirn_Ops_640, Kirn_Ops_650, Kirn_Ops_660, Kirn_Ops_670, Kirn_Ops_680, Kirn_Ops_690,
};

void Kirn_Opcode_Not_Built() {
  Show_Message_Two_Ints(yv::kirn::kUnbuiltOpcodeMessage, Kirn_Machine.opcode,
                        Kirn_Machine.fetchIndex);
  // Control still returns to the calling handler; the run ends through this halt, not through a
  // status.
  Kirn_Halt();
}
