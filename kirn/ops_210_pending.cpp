#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 210-219 are not built yet.
void Kirn_Ops_210() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
