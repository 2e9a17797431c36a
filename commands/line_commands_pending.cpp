#include <string>

#include "base/pending.h"
#include "commands/line_commands.h"
#include "console/prompt_line.h"
#include "graphics/terminators.h"

bool Line_Command_Built(int item) { return item == yv::line_group::kSetTerminator; }

// Pending: of the line command group only Set Terminator is built; the
// other items say so on the message line.
void Line_Command_Group(int& item, int& /*mode*/) {
  YV_PENDING();
  if (Line_Command_Built(item)) {
    Set_Terminator_Command();
    return;
  }
  const std::string text = "Line command " + std::to_string(item) + " is not available yet.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}
