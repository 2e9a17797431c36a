// Stand-in for opcodes 490-499 until their handler is built: each says
// so and ends the run.
#include "kirn/opcode_groups.h"

void Kirn_Ops_490() { Kirn_Opcode_Not_Built(); }
