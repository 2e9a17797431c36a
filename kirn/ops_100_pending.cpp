#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 100-109 are not built yet.
void Kirn_Ops_100() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
