#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 160-169 are not built yet.
void Kirn_Ops_160() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
