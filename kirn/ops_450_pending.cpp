// Stand-in for opcodes 450-459 until their handler is built: each says
// so and ends the run.
#include "kirn/opcode_groups.h"

void Kirn_Ops_450() { Kirn_Opcode_Not_Built(); }
