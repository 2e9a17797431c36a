/*
 * Starts what a link target names: a program, a KIRN program, or a document through its associated
 * program. The first two split the target at a 1-based extension position and go on only when
 * userAllowsRun agrees. Programs and documents leave through Start_Program_Detached with an
 * argument vector, while a KIRN program runs inside Exe_Kirn, with the hot-link state set around
 * it and the drawing opened again afterwards.
 */
#include "links/link_target_runs.h"

#include <vector>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/outside_program.h"
#include "base/program_start.h"
#include "console/prompt_line.h"
#include "database/journal.h"
#include "files/link_history.h"
#include "kirn/program_run.h"
#include "links/hot_link_state.h"
#include "links/link_drawing_open.h"
#include "links/link_programs.h"
#include "links/link_targets.h"
#include "shell/workstation.h"

namespace yv::link_targets {

namespace {

constexpr int kFileMessage = 623, kNotFoundMessage = 3427;
constexpr std::size_t kExtensionLength = 4;  // ".EXE", ".Y2X"

bool startsWeb(const std::string& used) {
  return used.rfind("WWW.", 0) == 0 || used.rfind("www.", 0) == 0;
}

// The program of an association as the words it starts with: a whole path
// that names a program (blanks and all), a program file the question named
// (which gives it ".EXE": found as a ".EXE" target is), else its words.
std::vector<std::string> programWords(const std::string& program) {
  const std::string used = yv::usedText(program);
  std::string whole = yv::programFile(used);
  if (whole.empty()) whole = programForExeName(used);
  if (!whole.empty()) return {whole};
  return yv::commandWords(used);
}

bool start(const std::vector<std::string>& argv) {
  // Starts as a failure, so only a status set to 0 counts as started.
  int status = 1;
  Start_Program_Detached(argv, status);
  return status == 0;
}

}  // namespace

bool startProgramTarget(const std::string& target, int extensionPosition) {
  const std::string used = yv::usedText(target);
  // For "CALC.EXE A.TXT" the position is 5, so the end is 4 + 4 = 8: the name is "CALC.EXE" and
  // the rest holds the arguments. The limit to the text's size keeps the later substr(end) from
  // throwing.
  const std::size_t end =
      std::min(used.size(), static_cast<std::size_t>(extensionPosition - 1) + kExtensionLength);
  const std::string name = used.substr(0, end);
  const std::string program = programForExeName(name);
  if (program.empty()) {
    Show_Message_Block(1, kNotFoundMessage, 1, name, kFileMessage);
    return false;
  }
  // The question is about the program file found, not the name as the link wrote it.
  if (!userAllowsRun(program)) return false;
  Prompt_Text(used, static_cast<int>(used.size()));
  std::vector<std::string> argv{program};
  for (std::string& word : argumentWords(used.substr(end))) argv.push_back(std::move(word));
  return start(argv);
}

void runKirnTarget(const std::string& target, int extensionPosition) {
  const std::string used = yv::usedText(target);
  const std::size_t dot = static_cast<std::size_t>(extensionPosition - 1);
  const std::string program = used.substr(0, dot);
  const std::string arguments =
      dot + kExtensionLength < used.size() ? used.substr(dot + kExtensionLength) : std::string();
  // Asked before any state is touched, so a refusal can return with nothing to put back.
  if (!userAllowsRun(
          yv::hostFileName(used.substr(0, std::min(used.size(), dot + kExtensionLength)))))
    return;
  Hot_Link_State_Record& h = Hot_Link_State;
  const int keptWord = h.word;
  h.word = 1;
  // The drawing to come back to once the program has run.
  Link_History_Record& history = Link_History;
  // Entry 0 takes the current drawing; with an index outside 1 to kEntries it keeps what it held.
  if (history.index > 0 && history.index <= yv::history::kEntries)
    history.entries[0] = history.entries[history.index];
  // A copy, so changes the run makes to the history do not alter where it comes back to.
  const std::string comeBack = history.entries[0];
  h.word = 0;
  // While this is set Link_Mode_Ready answers 0, so clicks are not taken as link picks.
  h.linkBeingFollowed = 1;
  Exe_Kirn(program, arguments, 0, 0);
  h.linkBeingFollowed = 0;
  h.word = keptWord;
  // A program that quit leaves hot-link mode off and no drawing is reopened; the flag is cleared
  // below for the next run.
  if (h.programQuit != 0) {
    h.word = 0;
    Workstation.smallCursor = 0;  // the drawing cursor back to the normal one
  } else {
    Set_Journal_Switch(0);
    int status = 0;
    if (!yv::usedText(comeBack).empty()) Open_Link_Drawing(comeBack, status);
  }
  h.programQuit = 0;
}

bool openWithAssociation(const std::string& target, const std::string& extension, bool web) {
  std::string program(kProgramChars, ' ');
  int cancel = 0;
  Associated_Program(extension, program, cancel);
  if (cancel != 0) return false;
  std::string name = yv::fixedField(yv::usedText(target), kProgramChars);
  std::string argument;
  if (web) {
    const std::string used = yv::usedText(name);
    argument = startsWeb(used) ? "http://" + used : used;
  } else {
    // The drive goes on while the name is still in its padded field, before it is turned into a
    // host path.
    Add_Startup_Drive(0, name);
    argument = yv::hostFileName(yv::usedText(name));
  }
  std::vector<std::string> argv = programWords(program);
  if (argv.empty()) return false;
  // Added as one word, so blanks in a file name do not split it.
  argv.push_back(argument);
  return start(argv);
}

}  // namespace yv::link_targets
