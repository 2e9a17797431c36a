#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 270-279 are not built yet.
void Kirn_Ops_270() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
