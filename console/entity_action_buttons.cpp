// The message window of an entity report, with the buttons that act on the
// entity: the message dialog's extra buttons, switched on for this one wait.
#include "console/dialog_forms.h"
#include "console/prompt_line.h"

namespace {
// The extra-buttons flag: three buttons, or four above 10.
constexpr int kThreeButtons = 1, kFourButtons = 11;
}  // namespace

void Show_Messages_With_Actions(int& out, int buttonSet) {
  Set_Extra_Buttons(buttonSet == 1 ? kFourButtons : kThreeButtons);
  Show_Messages_Ask_Choice(out, 0);
  Set_Extra_Buttons(0);
}
