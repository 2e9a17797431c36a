#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/options_menu_commands.h"

// Pending: the paragraph reflow; each call is noted and the text window says that the command is not available yet.
void Reflow_Text_Paragraph() {
  YV_PENDING();
  yv::notePendingCommand("Reflow_Text_Paragraph");
}
