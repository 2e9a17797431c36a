#include "kirn/opcode_groups.h"

// One entry per group of ten opcodes from 100 to 699, by group number less
// ten.
const Kirn_Group_Handler Kirn_Group_Handlers[kHandledGroups] = {
    nullptr,      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 100-179
    Kirn_Ops_180,
};
