#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 130-139 are not built yet.
void Kirn_Ops_130() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
