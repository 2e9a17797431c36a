// The construction tools still to come: each says it is not available yet.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/construction_tools.h"

void Offset_Plane_Command(int sub) {
  YV_PENDING();
  yv::notePendingCommand("Offset_Plane_Command", {sub});
}
