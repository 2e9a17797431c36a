#include <string>

#include "symbols/dimension_commands.h"
#include "base/pending.h"
#include "console/prompt_line.h"

// Pending: no command of the dimension group is built yet; each item says so on
// the message line.
bool Dimension_Command_Built(int /*item*/) { return false; }

void Dimension_Command(int& item, int& /*mode*/) {
  YV_PENDING();
  const std::string text = "Dimension command " + std::to_string(item) + " is not available yet.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}
