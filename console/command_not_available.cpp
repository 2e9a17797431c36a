#include "console/command_not_available.h"

#include <string>

#include "console/prompt_line.h"

void Show_Command_Not_Available(std::string_view group, int item) {
  const std::string text =
      std::string(group) + " command " + std::to_string(item) + " is not available yet.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}
