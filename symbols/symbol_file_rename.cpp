#include "symbols/symbol_file_rename.h"

#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "console/file_prompts.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "display/entity_drawing.h"
#include "symbols/symbol_files.h"

using namespace yv::symbol_rename;

namespace {

std::string trimmed(const std::string& s) { return std::string(yv::trimmedRight(s)); }

// The name the user gives entry k; false when cancelled.
bool askName(int k, const std::string& old, std::string& answer) {
  const std::string shown = std::to_string(k) + "; " + old;
  Show_Message_Text(kEntryMessage, shown, static_cast<int>(shown.size()));
  std::string field(yv::names::kNameChars, ' ');
  int length = 0, cancel = 0;
  Prompt_File_Name(0, kAskNameMessage, old, field, kFileType, length, cancel);
  answer = trimmed(field);
  std::size_t first = answer.find_first_not_of(' ');
  answer = first == std::string::npos ? std::string() : answer.substr(first);
  return cancel == 0;
}

// The name as the file-name prompt completes its answers (the symbol
// files' extension), for comparing an answer with the entry it replaces.
std::string completedName(const std::string& name) {
  std::string field = yv::fixedField(name, yv::names::kNameChars);
  int length = 0;
  Full_File_Name(field, length, yv::names::kSymbolKind);
  return trimmed(field);
}

}  // namespace

void Rename_Symbol_Files() {
  Symbol_File_Table_Record& T = Symbol_File_Table;
  const int count = std::min(T.count, yv::names::kMaxSymbolFiles);
  for (int k = 1; k <= count; ++k) {
    const std::string old = trimmed(T.names[k]);
    for (;;) {
      Show_Message(kStartMessage);
      std::string answer;
      if (!askName(k, old, answer)) {
        Redraw_Picture();
        return;
      }
      if (answer.empty() || answer == old || answer == completedName(old)) break;
      std::string name = yv::fixedField(answer, yv::names::kNameChars);
      int length = 0;
      Full_File_Name(name, length, yv::names::kSymbolKind);
      int location = 0;
      if (yv::findSymbolFilePath(name, location).empty()) {
        // A name of no file is asked again; a recording replays the answer
        // once more.
        Mex_Step_Back(1);
        continue;
      }
      std::string entry(yv::names::kNameChars, ' ');
      Short_Symbol_File_Name(entry, name);
      T.names[k] = entry;
      yv::refreshSymbolFileEntry(k);
      break;
    }
  }
  Redraw_Picture();
}
