#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 140-149 are not built yet.
void Kirn_Ops_140() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
