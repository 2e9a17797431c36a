#include <string>

#include "base/fixed_text.h"
#include "base/pending.h"
#include "console/file_prompts.h"
#include "database/file_name_forms.h"
#include "symbols/symbol_file_name_choice.h"

namespace {
constexpr int kAskNameMessage = 1060;
}  // namespace

// Pending: the symbol-file choice with its list of the files found is not
// built yet; the name is asked on its own with the file-name prompt of
// symbol files, starting from the name given.
void Choose_Symbol_File_Name(int /*mode*/, std::string& name, int& length, int& status) {
  YV_PENDING();
  const std::string start(yv::trimmedRight(name));
  std::string answer(yv::names::kNameChars, ' ');
  int first = 0, cancel = 0;
  Prompt_File_Name(0, kAskNameMessage, start, answer, yv::names::kSymbolKind, first, cancel);
  status = cancel != 0 ? 1 : 0;
  if (status != 0) return;
  const std::string chosen(yv::trimmedRight(answer));
  name = yv::fixedField(chosen, yv::names::kNameChars);
  length = static_cast<int>(chosen.size());
}
