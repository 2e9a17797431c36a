#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 280-289 are not built yet.
void Kirn_Ops_280() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
