// Stand-in for opcodes 500-509 until their handler is built: each says
// so and ends the run.
#include "kirn/opcode_groups.h"

void Kirn_Ops_500() { Kirn_Opcode_Not_Built(); }
