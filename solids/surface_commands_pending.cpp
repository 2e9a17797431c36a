#include <string>

#include "solids/surface_commands.h"
#include "base/pending.h"
#include "console/prompt_line.h"

// Pending: no command of the surface group is built yet; each item says so on
// the message line.
bool Surface_Command_Built(int /*item*/) { return false; }

void Surface_Command(int& item, int& /*mode*/) {
  YV_PENDING();
  const std::string text = "Surface command " + std::to_string(item) + " is not available yet.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}
