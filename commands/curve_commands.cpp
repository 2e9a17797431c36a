#include <string>

#include "base/pending.h"
#include "commands/curve_commands.h"
#include "console/prompt_line.h"
#include "database/pick_deletion.h"

bool Curve_Command_Group_Built(int item) { return item == yv::curve_group::kDelete; }

// Of the curve command group only Delete (mode 1 by picking, 2 in reverse
// through every curve) is built; the other items say so on the message line.
void Curve_Command_Group(int& item, int& mode) {
  if (item == yv::curve_group::kDelete) {
    Delete_Curves_By_Picking(mode);
    return;
  }
  YV_PENDING();
  const std::string text = "Curve command " + std::to_string(item) + " is not available yet.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}
