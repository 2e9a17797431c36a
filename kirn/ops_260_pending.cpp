#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 260-269 are not built yet.
void Kirn_Ops_260() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
