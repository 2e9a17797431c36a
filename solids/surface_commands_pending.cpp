#include <string>

#include "base/pending.h"
#include "commands/command_end.h"
#include "console/prompt_line.h"
#include "database/pick_deletion.h"
#include "links/command_start.h"
#include "solids/surface_commands.h"

bool Surface_Command_Built(int item) { return item == yv::surface_group::kDelete; }

// Pending: of the surface group only Delete is built (mode 1 picks planes, 2
// steps through them in reverse); the other items say so on the message line.
void Surface_Command(int& item, int& mode) {
  YV_PENDING();
  if (item == yv::surface_group::kDelete) {
    int code = 0;
    Begin_Command(code);
    Delete_Planes_By_Picking(mode);
    End_Entity_Command();
    return;
  }
  const std::string text = "Surface command " + std::to_string(item) + " is not available yet.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}
