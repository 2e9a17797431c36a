// Surface > Hatching > Multiplier: the spacing factor the hatching of new
// planes takes.
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "display/hatch_state.h"
#include "solids/surface_attributes.h"

namespace {
constexpr int kTitleMessage = 3291, kExplanationMessage = 3292, kPromptMessage = 3293;
constexpr double kSmallest = 1e-12, kLargest = 1e12;
}  // namespace

void Hatch_Multiplier_Command() {
  Open_Message_Window();
  Window_Message(kTitleMessage);
  Window_Message(kExplanationMessage);
  Clear_Prompt_Line();
  Hatch_State_Common_Record& h = Hatch_State_Common;
  // A multiplier of 0 reads as 1: that is what the user is shown.
  const double current = h.currentScale == 0.0 ? 1.0 : h.currentScale;
  double answer = current;
  int status = 0;
  Ask_Real(kPromptMessage, current, answer, kSmallest, kLargest, status);
  if (status != 0) return;  // a cancel keeps the multiplier
  h.currentScale = answer;
}
