#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 120-129 are not built yet.
void Kirn_Ops_120() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
