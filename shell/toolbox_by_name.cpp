// A toolbox switched by its title from the Settings menu.
#include "shell/toolbox_by_name.h"

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "shell/toolbox_model.h"

YV_ENGINE_RECORD(std::string, Toolbox_Name_Answer, "Toolbox 1");

namespace {
constexpr int kFirstPrompt = 3371;  // + mode
constexpr int kNotFoundMessage = 3081;
constexpr int kToolboxesOffMessage = 3374;
constexpr int kNameField = 80;
constexpr int kNotFound = 1;
constexpr int kToolboxesOff = 2;
}  // namespace

void Toolbox_By_Name(int& mode, int& status) {
  // The title is read from the shared answer, so a caller must store it there before calling.
  const int t = tbFindByTitle(Toolbox_Name_Answer);
  if (t < 0) {
    status = kNotFound;
    return;
  }
  status = 0;
  const bool active = Toolbox_Model.toolboxes[static_cast<std::size_t>(t)].active != 0;
  // Works out the wanted state first, then acts only if it differs: switching over an active
  // toolbox gives false and deactivates it, while switching on an active one does nothing.
  const bool on = mode == kToolboxSwitchOn || (mode == kToolboxSwitchOver && !active);
  if (on && !active) tbActivate(t);
  if (!on && active) tbDeactivate(t);
  if (tbListActive() == 0) status += kToolboxesOff;
}

void Toolbox_Show_Command(int& mode) {
  // Also keeps the prompt number below within 3371 to 3373, one for each mode.
  if (mode < kToolboxSwitchOff || mode > kToolboxSwitchOver) return;
  std::string field(kNameField, ' ');
  int status = 0;
  Ask_Text_2(kFirstPrompt + mode, Toolbox_Name_Answer, field, kNameField, status);
  if (status != 0) return;
  const std::string name(yv::trimmedRight(field));
  if (name.empty()) return;
  // The name is offered again only when a toolbox has it.
  const std::string previous = Toolbox_Name_Answer;
  Toolbox_Name_Answer = name;
  int result = 0;
  Toolbox_By_Name(mode, result);
  // Not found returns early and so comes alone as 1; a found toolbox gives 0 or 2, which is why
  // the other test looks at the bit.
  if (result == kNotFound) {
    Toolbox_Name_Answer = previous;
    Show_Message_Text(kNotFoundMessage, name, static_cast<int>(name.size()));
    return;
  }
  if (result & kToolboxesOff) Show_Message(kToolboxesOffMessage);
}
