// Stand-in for opcodes 550-559 until their handler is built: each says
// so and ends the run.
#include "kirn/opcode_groups.h"

void Kirn_Ops_550() { Kirn_Opcode_Not_Built(); }
