// The shell menu: a terminal, or one of the programs MODE.SYS lists. Every
// command starts from its words as an argument vector (Run_System_Link), so
// ";", "|" or "$(...)" in a line reach the program as plain arguments and
// no command interpreter ever sees them.
#include "console/shell_command_menu.h"

#include <fstream>
#include <span>

#include "attributes/tools_operations.h"
#include "base/directories.h"
#include "base/host_path.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "files/system_link.h"

namespace yv::shell_menu {
namespace {

constexpr int kOsShell = 1, kCancelFrom = 3;

std::string modeFilePath() { return yv::hostFileName(yv::workDir() + kModeFile); }

std::vector<std::string> modeLines(std::size_t most) { return readModeLines(modeFilePath(), most); }

bool playing() { return yv::macroWord(yv::kMacroPlaying) != 0; }

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

std::vector<std::string> readModeLines(const std::string& path, std::size_t most) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  char c = 0;
  // Character by character, so that a line without an end is never held
  // beyond its 256 characters.
  while (lines.size() < most && in.get(c)) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else if (line.size() <= static_cast<std::size_t>(kLineChars)) {
      line += c;
    }
  }
  if (!line.empty() && lines.size() < most) {
    if (line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  for (std::string& l : lines)
    if (l.size() > static_cast<std::size_t>(kLineChars)) l.resize(kLineChars);
  return lines;
}

std::vector<std::string> menuEntries() {
  std::vector<std::string> entries = {"OS shell", "DXF in  ", "DXF out ", std::string(8, ' ')};
  // Only as many lines as the list has room for are read.
  for (std::string name : modeLines(kMostEntries - kFixedEntries)) {
    name.resize(kNameChars, ' ');
    entries.push_back(name);
  }
  while (entries.size() % kEntriesPerPage != 0) entries.emplace_back(kNameChars, ' ');
  return entries;
}

std::string modeCommand(int n) {
  if (n < 1) return std::string();
  const std::vector<std::string> lines = modeLines(static_cast<std::size_t>(n));
  if (lines.size() < static_cast<std::size_t>(n)) return std::string();
  const std::string& line = lines.back();
  return line.size() > static_cast<std::size_t>(kCommandFrom) ? line.substr(kCommandFrom)
                                                              : std::string();
}

}  // namespace yv::shell_menu

void Shell_Command_Menu() {
  using namespace yv::shell_menu;
  const std::vector<std::string> entries = menuEntries();
  int choice = 0, kind = 0;
  Choose_Name_From_List(choice, std::span<const std::string>(entries),
                        static_cast<int>(entries.size()), 1, kind, kTitle);
  if (kind >= kCancelFrom || choice < 1) return;
  int status = 0;
  if (choice == kOsShell) {
    // The desktop's own terminal, whichever it is: both keys start it.
    if (!playing())
      Run_System_Link(0, 0, kTerminal, static_cast<int>(std::string(kTerminal).size()), status);
    return;
  }
  if (choice <= kFixedEntries) return;  // "DXF in", "DXF out" and the blank lead nowhere
  const std::string command = modeCommand(choice - kFixedEntries);
  if (playing() && blank(command)) return;
  Run_System_Link(0, 0, command, static_cast<int>(command.size()), status);
}
