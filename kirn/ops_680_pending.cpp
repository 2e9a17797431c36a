// Stand-in for opcodes 680-689 until their handler is built: each says
// so and ends the run.
#include "kirn/opcode_groups.h"

void Kirn_Ops_680() { Kirn_Opcode_Not_Built(); }
