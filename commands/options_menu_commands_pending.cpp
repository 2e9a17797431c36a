#include "base/pending.h"
#include "base/pending_calls.h"
#include "commands/options_menu_commands.h"

// Pending: these commands are not built; each call is noted and the text
// window says that the command is not available yet.
void Text_File_To_Symbol_Strings() {
  YV_PENDING();
  yv::notePendingCommand("Text_File_To_Symbol_Strings");
}
void Symbol_Strings_To_Text_File() {
  YV_PENDING();
  yv::notePendingCommand("Symbol_Strings_To_Text_File");
}
void Tools_Option_11_Command() {
  YV_PENDING();
  yv::notePendingCommand("Tools_Option_11_Command");
}
void Bill_Of_Materials_Command() {
  YV_PENDING();
  yv::notePendingCommand("Bill_Of_Materials_Command");
}
void Table_Command() {
  YV_PENDING();
  yv::notePendingCommand("Table_Command");
}
void Create_Macro_Symbol_File() {
  YV_PENDING();
  yv::notePendingCommand("Create_Macro_Symbol_File");
}
