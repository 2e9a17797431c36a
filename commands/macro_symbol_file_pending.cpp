#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/options_menu_commands.h"

// Pending: the macro symbol file writer; the call is noted and the text window says that the command is not available yet.
void Write_Macro_Symbol_File() {
  YV_PENDING();
  yv::notePendingCommand("Write_Macro_Symbol_File");
}
