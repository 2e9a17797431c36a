// The reference line of Perpendicular, Divide, Trim and Break: a picked line
// and its equation in the view.
#include "commands/line_edits.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/entity_picking.h"

namespace {
constexpr int kReferencePrompt = 445;
constexpr int kEnded = 3;
}  // namespace

void Pick_Reference_Line(int& line, double& a, double& b, double& c, int& status) {
  Show_Message(kReferencePrompt);
  for (;;) {
    Set_Pick_Prompt(1);
    Pick_Line(line, status);
    Set_Pick_Prompt(0);
    if (status >= kEnded) return;
    int error = 0;
    // A line without length has no equation: the service says so and the
    // user picks again.
    Direction_From_Code(line, a, b, c, error);
    if (error == 0) return;
  }
}
