// Options > Define Variables: names and values of the variables the macro
// language reads, asked one after another until a blank name or a cancel.
#include <cctype>
#include <string>

#include "attributes/variable_table.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "display/view_command.h"

namespace {
constexpr int kNameMessage = 1346, kValueMessage = 1347, kRefusedMessage = 234;
constexpr int kNameLength = 8;
constexpr double kNoRange = 0.0;
constexpr const char* kSignCharacters = "_#%$@~*&";

// The first class: letters; the second, allowed after the first character:
// digits.
bool firstClass(unsigned char c) { return std::isalpha(c) != 0; }
bool secondClass(unsigned char c) { return std::isdigit(c) != 0; }
bool signCharacter(char c) { return std::string(kSignCharacters).find(c) != std::string::npos; }

}  // namespace

bool Check_Variable_Name(std::string& name) {
  std::string closed;
  for (char c : name)
    if (c != ' ') closed += c;
  name = closed;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    const bool allowed = signCharacter(name[i]) || firstClass(c) || (i > 0 && secondClass(c));
    if (!allowed) return false;
  }
  return true;
}

void Define_Variables() {
  for (;;) {
    std::string name;
    int status = 0;
    Ask_Text(kNameMessage, std::string(kNameLength, ' '), name, kNameLength, status);
    if (status != 0) return;
    if (!Check_Variable_Name(name)) {
      Open_Message_Window();
      Prompt_Message(kRefusedMessage);
      continue;
    }
    if (name.empty()) return;
    std::string prompt = yv::messageUsed(kValueMessage);
    prompt += " (" + name + "):-";
    double value = 0.0;
    Ask_Real_Text(prompt, 0.0, value, kNoRange, kNoRange, status);
    if (status != 0) return;
    int slot = 0, full = 0;
    Find_Variable(name, slot, full);
    if (full != 0) return;
    Add_Variable_Name(name, slot);
    Set_Variable_Value(value, slot);
  }
}
