#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/options_menu_commands.h"

// Pending: the text file commands and the paragraph reflow; each call is noted and the text window says that the command is not available yet.
void Text_File_To_Symbol_Strings() {
  YV_PENDING();
  yv::notePendingCommand("Text_File_To_Symbol_Strings");
}
void Symbol_Strings_To_Text_File() {
  YV_PENDING();
  yv::notePendingCommand("Symbol_Strings_To_Text_File");
}
void Reflow_Text_Paragraph() {
  YV_PENDING();
  yv::notePendingCommand("Reflow_Text_Paragraph");
}
