// Stand-in for opcodes 590-599 until their handler is built: each says
// so and ends the run.
#include "kirn/opcode_groups.h"

void Kirn_Ops_590() { Kirn_Opcode_Not_Built(); }
