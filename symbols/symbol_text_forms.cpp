// A symbol's text in the forms the attribute commands, the enquiries and
// the links compare and show.
#include "attributes/symbol_text.h"

#include <string>

#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "database/symbol_text.h"
#include "symbols/text_replace.h"
#include "symbols/text_settings.h"

namespace {

constexpr std::size_t kField = 256;
constexpr int kCharacterIndexBase = 31;  // the symbol file's index of a character
constexpr char kDelete = '\177';

// Every occurrence of `from` in the text replaced by "_".
std::string underscored(const std::string& text, char from) {
  const std::string search(1, from), put = "_";
  std::string result;
  int changed = 0, length = 0;
  Replace_In_Text(changed, text, static_cast<int>(text.size()), result, length, search, 1, put, 1,
                  0, 0, 1);
  return changed != 0 ? result.substr(0, static_cast<std::size_t>(length)) : text;
}

// A single character named by its symbol file and its index there.
std::string characterName(int n, unsigned char c) {
  int font = 0, justification = 0, flag1 = 0, flag2 = 0;
  Decode_Symbol_Code(n, font, justification, flag1, flag2);
  std::string file;
  Get_Symbol_File_Name(font, file);
  return yv::usedText(file) + "_" + std::to_string(static_cast<int>(c) - kCharacterIndexBase);
}

}  // namespace

void Symbol_Text(int n, std::string& text, int mode) {
  std::string stored = yv::symbolText(n);
  if (mode == 1) {
    stored = underscored(stored, '|');
  } else if (mode == 2) {
    if (stored.size() == 1)
      stored = characterName(n, static_cast<unsigned char>(stored[0]));
    else
      stored = underscored(underscored(stored, kDelete), ' ');
  }
  text = yv::fixedField(stored, kField);
}
