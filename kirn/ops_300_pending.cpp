// Stand-in for opcodes 300-309 until their handler is built: each says
// so and ends the run.
#include "kirn/opcode_groups.h"

void Kirn_Ops_300() { Kirn_Opcode_Not_Built(); }
