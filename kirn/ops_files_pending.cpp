#include "base/pending.h"
#include "kirn/opcode_groups.h"

void Kirn_Op_89() { YV_PENDING(); }
void Kirn_Ops_90() { YV_PENDING(); }
