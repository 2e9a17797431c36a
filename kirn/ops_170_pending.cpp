#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 170-179 are not built yet.
void Kirn_Ops_170() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
