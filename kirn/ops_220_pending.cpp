#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 220-229 are not built yet.
void Kirn_Ops_220() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
