#include "base/pending.h"
#include "kirn/opcode_groups.h"

// Opcodes 290-299 are not built yet.
void Kirn_Ops_290() {
  YV_PENDING();
  Kirn_Opcode_Not_Built();
}
