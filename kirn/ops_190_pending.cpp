#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 190-199 are not built yet.
void Kirn_Ops_190() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
