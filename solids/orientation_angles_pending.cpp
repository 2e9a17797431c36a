#include "base/pending.h"
#include "base/pending_calls.h"
#include "solids/orientation_angles.h"

// Pending: the command is not built; the call is noted and the text window
// says that the command is not available yet.
void Orientation_Angles_Command() {
  YV_PENDING();
  yv::notePendingCommand("Orientation_Angles_Command");
}
