#include "base/pending.h"
#include "base/pending_calls.h"
#include "solids/animation_commands.h"

// Pending: the animations are not built; each call is noted and the text
// window says that the command is not available yet.
void Moving_Parts_Command() {
  YV_PENDING();
  yv::notePendingCommand("Moving_Parts_Command");
}
void Flyover_Command() {
  YV_PENDING();
  yv::notePendingCommand("Flyover_Command");
}
void Walk_Through_Command() {
  YV_PENDING();
  yv::notePendingCommand("Walk_Through_Command");
}
