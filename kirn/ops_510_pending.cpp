// Stand-in for opcodes 510-519 until their handler is built: each says
// so and ends the run.
#include "kirn/opcode_groups.h"

void Kirn_Ops_510() { Kirn_Opcode_Not_Built(); }
