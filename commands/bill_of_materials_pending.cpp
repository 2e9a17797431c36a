#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/options_menu_commands.h"

// Pending: the bill of materials; the call is noted and the text window says that the command is not available yet.
void Bill_Of_Materials_Command() {
  YV_PENDING();
  yv::notePendingCommand("Bill_Of_Materials_Command");
}
