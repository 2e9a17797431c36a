/*
 * Turns the macro text kept for a function key into a full file name, left blank when the key has
 * none.
 */
#include "shell/function_keys.h"

#include "base/fixed_text.h"
#include "base/text_case.h"
#include "console/function_key_table.h"
#include "database/file_name_forms.h"

namespace {
constexpr int kMacroKind = 19;
constexpr int kNameChars = 256;
}  // namespace

void Function_Key_Macro(int n, std::string& name) {
  // Blanked first, so that both early returns below leave no old name with the caller.
  yv::assignPadded(name, "");
  if (n < 1 || n > yv::function_keys::kKeys) return;
  // Keys count from 1 and the table from 0: key 5 reads texts[4].
  const std::string text = yv::usedText(Function_Key_Table.texts[static_cast<std::size_t>(n - 1)]);
  if (text.empty()) return;
  std::string field = yv::fixedField(text, kNameChars);
  // A program keeps its name; a macro is completed to its file name.
  if (yv::upperCase(text).find(".Y2X") == std::string::npos) {
    int length = 0;
    Full_File_Name(field, length, kMacroKind);
  }
  yv::assignPadded(name, yv::usedText(field));
}
