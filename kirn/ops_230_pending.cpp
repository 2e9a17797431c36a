#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 230-239 are not built yet.
void Kirn_Ops_230() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
