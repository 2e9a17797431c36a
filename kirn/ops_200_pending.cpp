#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 200-209 are not built yet.
void Kirn_Ops_200() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
