#include <string>

#include "commands/circle_commands.h"
#include "base/pending.h"
#include "console/prompt_line.h"

// Pending: no command of the circle group is built yet; each item says so on
// the message line.
bool Circle_Command_Group_Built(int /*item*/) { return false; }

void Circle_Command_Group(int& item, int& /*mode*/) {
  YV_PENDING();
  const std::string text = "Circle command " + std::to_string(item) + " is not available yet.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}
