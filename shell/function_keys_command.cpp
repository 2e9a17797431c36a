#include "shell/function_keys_command.h"

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_case.h"
#include "base/units.h"
#include "console/function_key_table.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "database/unit_files.h"
#include "shell/function_key_file.h"

namespace {

namespace F = yv::function_keys;
using namespace yv::function_key_command;

constexpr int kWordChars = 8, kRecordWords = (F::kNameChars + F::kTextChars) / kWordChars;
constexpr int kLastChosenKind = 2;  // 1 chosen, 2 chosen with the negative marker
constexpr int kNameChars = 256;
constexpr char kMacroEnding[] = ".MEX";

// Every key's record, its name and its macro text, as words of the list.
std::vector<std::string> keyRecords() {
  std::vector<std::string> words;
  for (int n = 1; n <= F::kKeys; ++n) {
    const std::string record =
        F::keyName(n) + Function_Key_Table.texts[static_cast<std::size_t>(n - 1)];
    for (int w = 0; w < kRecordWords; ++w)
      words.push_back(record.substr(static_cast<std::size_t>(w * kWordChars), kWordChars));
  }
  return words;
}

// The key the user chooses, 0 when none.
int chooseKey() {
  const std::vector<std::string> words = keyRecords();
  int choice = 0, kind = 0;
  Choose_Name_From_List(choice, words, F::kKeys, kRecordWords, kind, kTitle);
  if (kind > kLastChosenKind || choice < 1 || choice > F::kKeys) return 0;
  return choice;
}

// The macro file the user chooses for the key: false when the choice was
// cancelled, failed or names a file too long to keep.
bool chooseMacro(std::string& text) {
  std::string name = yv::fixedField(kDefaultMacro, kNameChars);
  int result = 0;
  Open_Named_File(kMacroUnit, name, kMacroKind, result);
  if (result != 0) return false;
  Close_Unit(kMacroUnit);
  text = macroText(name);
  if (static_cast<int>(text.size()) <= F::kTextChars) return true;
  // Cut to the key's 56 characters it would lead to another file.
  Show_Message_Text(kNameTooLong, text, static_cast<int>(text.size()));
  return false;
}

}  // namespace

namespace yv::function_key_command {

std::string macroText(const std::string& foundName) {
  std::string shortName(kNameChars, ' ');
  Short_Path_Name(shortName, foundName);
  std::string text(yv::usedText(shortName));
  const std::string ending = kMacroEnding;
  if (text.size() > ending.size() &&
      yv::upperCase(text.substr(text.size() - ending.size())) == ending)
    text.resize(text.size() - ending.size());
  return text;
}

}  // namespace yv::function_key_command

void Function_Keys_Command() {
  Prompt_Message(kTitle);
  bool changed = false;
  for (int key = chooseKey(); key != 0; key = chooseKey()) {
    if (key == F::kAltF4) continue;
    const std::string name = F::keyName(key);
    Prompt_Message_Text(kKeyMessage, name, static_cast<int>(name.size()));
    std::string text;
    if (!chooseMacro(text)) continue;
    Set_Function_Key_Text(name, text);
    changed = true;
  }
  if (!changed) return;
  Show_Message(kSaving);
  // A file that cannot be written has been reported; the keys keep their
  // macros for the rest of the run.
  yv::function_key_file::write();
}
