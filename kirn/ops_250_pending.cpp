#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 250-259 are not built yet.
void Kirn_Ops_250() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
