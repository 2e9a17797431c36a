#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/options_menu_commands.h"

// Pending: the table from a table file; the call is noted and the text window says that the command is not available yet.
void Table_From_Table_File() {
  YV_PENDING();
  yv::notePendingCommand("Table_From_Table_File");
}
