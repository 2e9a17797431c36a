/*
 * Gives two opcode group entry points the same body, YV_PENDING, and nothing else.
 */
#include "base/pending.h"
#include "kirn/opcode_groups.h"

void Kirn_Ops_30() { YV_PENDING(); }
void Kirn_Ops_60() { YV_PENDING(); }
