#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 240-249 are not built yet.
void Kirn_Ops_240() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
