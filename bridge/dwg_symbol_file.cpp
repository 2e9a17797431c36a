#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "exchange/import_text_styles.h"

void Get_Dwg_Symbol_File(std::string& name, int& number) {
  constexpr std::size_t kNameChars = 256;
  std::string next;
  int length = 0;
  rdwg_next_symbol_file(next, length, number);
  if (length <= 0) next.clear();
  name = yv::fixedField(next, kNameChars);
}
