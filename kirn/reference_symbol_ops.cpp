/*
 * Turns a program's drawing name into symbol text and starts the interactive placement. The
 * placement first puts the menu option and variant, then calls Symbol_Command in its menu-option
 * mode, so that order matters.
 */
#include "kirn/reference_symbol_ops.h"

#include <algorithm>

#include "base/fixed_text.h"
#include "base/text_case.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "gui/command_path.h"
#include "symbols/symbol_commands.h"

namespace yv::kirn {

namespace {
constexpr std::size_t kNameField = 256;
// The symbol-string menu's entry "Add Reference Symbol".
constexpr int kAddReferenceOption = 7, kPlainReference = 1;
}  // namespace

std::string referenceSymbolName(std::string_view name) {
  std::string text = upperCase(trimmedRight(name.substr(0, std::min(name.size(), kNameField))));
  // The min caps npos for a text without any non-blank, which then ends up empty.
  text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
  const std::size_t n = text.size();
  // Only three characters are compared, so the last one is free: PART.DF3 has n = 8, matches ".DF"
  // at 4 and stays whole.
  if (n >= 4 && text.compare(n - 4, 3, ".DF") != 0) text = text.substr(0, n - 4) + "|";
  return text;
}

int highestSymbol() { return Drawing_Counts.highest(kSymbolClass); }

void runReferencePlacement() {
  int option = kAddReferenceOption, variant = kPlainReference;
  yvPutMenuOption(option, variant);
  int item = symbol_group::kAddString, mode = symbol_group::kFromMenuOption;
  Symbol_Command(item, mode);
}

}  // namespace yv::kirn
