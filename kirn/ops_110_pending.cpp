#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 110-119 are not built yet.
void Kirn_Ops_110() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
