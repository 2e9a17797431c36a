#include <string>

#include "base/pending.h"
#include "commands/command_end.h"
#include "console/prompt_line.h"
#include "database/pick_deletion.h"
#include "display/view_transforms.h"
#include "links/command_start.h"
#include "symbols/dimension_commands.h"

bool Dimension_Command_Built(int item) { return item == yv::dimension_group::kDelete; }

// Pending: of the dimension group only Delete is built (mode 1 picks
// dimensions, 2 steps through them in reverse); the other items say so on
// the message line.
void Dimension_Command(int& item, int& mode) {
  YV_PENDING();
  if (item == yv::dimension_group::kDelete) {
    int code = 0;
    Begin_Command(code);
    Reset_Transforms();
    Delete_Dimensions_By_Picking(mode);
    End_Entity_Command();
    return;
  }
  const std::string text = "Dimension command " + std::to_string(item) + " is not available yet.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}
