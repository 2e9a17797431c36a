#include "kirn/opcode_groups.h"

// One entry per group of ten opcodes from 100 to 699, by group number less
// ten; a null entry is a group not built yet.
const Kirn_Group_Handler Kirn_Group_Handlers[kHandledGroups] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Kirn_Ops_180,
};
