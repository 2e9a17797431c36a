// Stand-in for opcodes 480-489 until their handler is built: each says
// so and ends the run.
#include "kirn/opcode_groups.h"

void Kirn_Ops_480() { Kirn_Opcode_Not_Built(); }
