// The program that opens a document of an extension: the table's, the
// desktop's, else the one the user names (then kept in the table).
#include <algorithm>
#include <cctype>
#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/file_prompts.h"
#include "console/prompt_line.h"
#include "links/link_target_records.h"
#include "links/link_targets.h"

using namespace yv::link_targets;

namespace {

constexpr int kNoProgramMessage = 3428, kChooseMessage = 3429, kProgramQuestion = 3430;
constexpr int kTableFullMessage = 4281;
constexpr int kProgramFileKind = 46;
constexpr const char* kDesktopOpener = "xdg-open";
constexpr const char* kNobodyKnows = "0";
constexpr int kWithoutQuotes = 2;

// The answer the question proposes: the last one given.
std::string& lastAnswer() {
  static std::string answer = "PROGRAM.EXE";
  return answer;
}

}  // namespace

void Registered_Program(const std::string& extension, std::string& program) {
  std::string type(yv::trimmedRight(extension));
  std::transform(type.begin(), type.end(), type.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string found(kProgramChars, ' ');
  int status = 1;
  if (!type.empty()) Find_Registered_Program(kWithoutQuotes, type, found, kProgramChars, status);
  // The desktop opens what it knows through its own opener, which also
  // follows the user's later choices.
  program = status == 0 && !yv::usedText(found).empty() ? kDesktopOpener : kNobodyKnows;
}

void Associated_Program(const std::string& extension, std::string& program, int& cancel) {
  cancel = 0;
  const std::string wanted = yv::fixedField(extension, kExtensionChars);
  Association_Table_Record& t = Association_Table;
  for (int i = 0; i < t.count; ++i) {
    const Association_Entry& entry = t.entries[static_cast<std::size_t>(i)];
    if (entry.extension == wanted) {
      program = entry.program;
      return;
    }
  }
  Registered_Program(wanted, program);
  if (yv::usedText(program) != kNobodyKnows) return;
  Show_Message_Block(1, kChooseMessage, 1, yv::usedText(wanted), kNoProgramMessage);
  std::string answer(kProgramChars, ' ');
  int length = 0;
  Prompt_File_Name(0, kProgramQuestion, lastAnswer(), answer, kProgramFileKind, length, cancel);
  if (cancel != 0 || yv::usedText(answer).empty()) {
    cancel = 1;
    program.assign(kProgramChars, ' ');
    return;
  }
  lastAnswer() = yv::usedText(answer);
  program = yv::fixedField(lastAnswer(), kProgramChars);
  // A full table keeps its entries and its file: this answer serves once.
  if (t.count >= kAssociations) {
    Show_Message_Text(kTableFullMessage, yv::usedText(wanted), static_cast<int>(wanted.size()));
    return;
  }
  t.entries[static_cast<std::size_t>(t.count)] = {wanted, program};
  ++t.count;
  Write_Associations();
}
