#include "base/pending.h"
#include "base/pending_calls.h"
#include "solids/orientation_angles.h"

// Pending: the text window says that the command is not available yet.
void Set_Orientation_Of_Selection() {
  YV_PENDING();
  yv::notePendingCommand("Set_Orientation_Of_Selection");
}
