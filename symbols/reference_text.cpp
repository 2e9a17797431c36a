// The reference text of a reference symbol: "??" and a parts-library block
// name, or a file name, "|" and a 32-character entry name (blank for a part
// file).
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "symbols/instance_sources.h"
#include "symbols/symbol_instances.h"

namespace {
constexpr std::size_t kTextChars = 256, kEntryChars = 32;
}

void Split_Reference_Text(std::string_view text, std::string& file, std::string& entry,
                          int& status) {
  const std::size_t bar = text.find('|');
  if (bar == std::string_view::npos) {
    status = 1;
    return;
  }
  status = 0;
  file = yv::fixedField(text.substr(0, bar), kTextChars);
  entry = yv::fixedField(text.substr(bar + 1, kEntryChars), kEntryChars);
}

namespace yv::instance {

Reference_Form referenceForm(std::string_view text, std::string& file, std::string& entry) {
  file.clear();
  entry.clear();
  if (text.substr(0, 2) == kBlockPrefix) {
    entry = yv::usedText(yv::fixedField(text.substr(2, kEntryChars), kEntryChars));
    return entry.empty() ? Reference_Form::none : Reference_Form::block;
  }
  int status = 0;
  std::string f, e;
  Split_Reference_Text(text, f, e, status);
  if (status != 0) return Reference_Form::none;
  file = yv::usedText(f);
  // Leading blanks are no part of a file name.
  file.erase(0, file.find_first_not_of(' ') == std::string::npos ? file.size()
                                                                 : file.find_first_not_of(' '));
  entry = yv::usedText(e);
  if (file.empty()) {
    entry.clear();
    return Reference_Form::none;
  }
  return entry.empty() ? Reference_Form::partFile : Reference_Form::storeEntry;
}

}  // namespace yv::instance
