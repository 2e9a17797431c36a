// The attach command's pick loop: entities picked one by one, each given a
// typed value; a cancelled pick ends the loop (back to the kind choice).
#include <string>

#include "attributes/attach_steps.h"
#include "attributes/attribute_display.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/drawing_store_name.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "graphics/toolbox_hiding.h"
#include "links/drawing_name_slots.h"

namespace {

using namespace yv::attach;

constexpr int kPicked = 1;
constexpr int kHintMessage = 1064, kSpreadQuestion = 1244;
constexpr int kRestoreFirstSlot = 3;  // the drawing name of slot 1 put back, the slot kept
constexpr int kToolboxesShown = 1;

// What a pick may have changed on the way: the current drawing's name, the
// toolboxes and the file prompts' option.
void restoreAfterPick() {
  Keep_Drawing_Name(kRestoreFirstSlot);
  int code = kToolboxesShown;
  toolbox_hiding_restore(code);
  Set_File_Prompt_Option(0);
}

// A value without its leading "_" (which lets a value begin with a
// character the prompt would take as a command) and its trailing blanks.
std::string storedForm(std::string value) {
  if (!value.empty() && value.front() == '_') value.erase(0, 1);
  return std::string(yv::trimmedRight(value));
}

void writeValue(const Value_Target& t, int n, const std::string& value) {
  Journal_Step(0);
  Put_NGA(t.kind, n, t.attr, value, static_cast<int>(value.size()));
  if (t.coordinate && t.kind == yv::kPointClass && Ask_Yes_No(kSpreadQuestion, 1) == 1)
    spreadCoordinateValue(t.attr, n, value);
}

}  // namespace

namespace yv::attach {

void attachValuePicks(const Value_Target& target) {
  for (;;) {
    int n = 0, status = 0;
    Pick_NGA_Entity(target.kind, n, status);
    if (status > kPicked) return;
    Rubber_Band_Off();
    Show_Message_Text(kHintMessage, target.hint, static_cast<int>(target.hint.size()));
    // Numbering offers the previous number plus an increment at every pick.
    int numbering = target.numbering ? 0 : 1;
    int length = kValueChars, cancel = 0;
    Ask_NGA_Value(length, numbering, cancel);
    if (cancel == 0)
      writeValue(target, n,
                 storedForm(Attach_NGA_State.previous.substr(0, static_cast<std::size_t>(length))));
    restoreAfterPick();
  }
}

}  // namespace yv::attach
