/*
 * Keeps the saved text settings of the symbol files, resets them all at once, and finds a file's
 * font number by its short name.
 */
#include "symbols/symbol_file_settings.h"

#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"

YV_ENGINE_RECORD(Symbol_File_Settings_Record, Symbol_File_Settings);

namespace yv {

void clearSymbolFileSettings() { Symbol_File_Settings = Symbol_File_Settings_Record{}; }

int findSymbolFile(const std::string& name) {
  if (trimmedRight(name).empty()) return 0;
  std::string shortName(names::kNameChars, ' ');
  Short_Symbol_File_Name(shortName, fixedField(std::string(trimmedRight(name)), names::kNameChars));
  const int count = Symbol_File_Table.count;
  // Numbering starts at 1, which leaves 0 free for "not found"; of duplicate names the lowest
  // number wins.
  for (int i = 1; i <= count && i <= names::kMaxSymbolFiles; ++i)
    if (fixedField(Symbol_File_Table.names[i], names::kNameChars) == shortName) return i;
  return 0;
}

}  // namespace yv
