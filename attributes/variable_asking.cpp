// Reading a variable by name, asking the user for a value that is not known
// yet (or asked for with "?") with the default and range the running macro
// has set.
#include <string>

#include "attributes/expression_state.h"
#include "attributes/variable_table.h"
#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"

namespace {

constexpr int kEnterValueMessage = 1347;
// Macro input suspended so that the value is always typed: no playback, no
// recording, no macro trace.
constexpr int kTypedOnly = 3;

bool definedEntry(int slot) {
  return slot >= 1 && slot <= Variable_Table.count &&
         Variable_Table.values[static_cast<std::size_t>(slot) - 1] > yv::variables::kUndefined;
}

// The typed answer for the name; false when cancelled. The answer may itself
// be an expression that the evaluator works out, so the statement being
// evaluated around this question is kept aside meanwhile.
bool askValue(const std::string& name, double& answer) {
  const std::string prompt = std::string(yv::trimmedRight(name)) + "=";
  const Expression_State_Record outer = Expression_State;
  Suspend_Macro_Input(kTypedOnly);
  Open_Message_Window();
  Show_Message(kEnterValueMessage);
  int status = 0;
  Ask_Real_Text(prompt, outer.Input_Default, answer, outer.Input_Lower_Limit,
                outer.Input_Upper_Limit, status);
  Suspend_Macro_Input(0);
  Expression_State = outer;
  return status == 0;
}

}  // namespace

void Get_Variable_Value(std::string_view name, double& value, int& status) {
  value = 0.0;
  std::string used = yv::fixedField(name, yv::variables::kNameChars);
  const bool askAnyway = used[0] == '?';
  if (askAnyway) used = yv::fixedField(used.substr(1), yv::variables::kNameChars);
  int slot = 0;
  Find_Variable(used, slot, status);
  if (status != 0) return;
  if (slot < 1) {
    Variable_Slot_Value(value, slot);
    return;
  }
  if (definedEntry(slot) && !askAnyway) {
    Variable_Slot_Value(value, slot);
    return;
  }
  if (Expression_State.Quiet_Evaluation != 0) {
    status = 1;
    return;
  }
  // A defined value asked again is offered as the default.
  if (askAnyway && definedEntry(slot)) Variable_Slot_Value(Expression_State.Input_Default, slot);
  double answer = 0.0;
  if (!askValue(used, answer)) {
    status = 1;
    return;
  }
  Expression_State.Input_Default = answer;
  value = answer;
  // The answer's own evaluation may have added variables: the slot is found
  // again before the name and value are stored.
  Find_Variable(used, slot, status);
  if (status != 0) return;
  Add_Variable_Name(used, slot);
  Set_Variable_Value(answer, slot);
}
