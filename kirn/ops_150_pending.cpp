#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 150-159 are not built yet.
void Kirn_Ops_150() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
