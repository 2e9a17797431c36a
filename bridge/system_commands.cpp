#include "bridge/system_commands.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <strings.h>

#include "base/box_styles.h"
#include "base/directories.h"
#include "base/program_wait.h"
#include "base/tracing.h"
#include "bridge/message_box.h"
#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "graphics/rubber_band.h"
#include "graphics/window_messages.h"
#include "output/print_view.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/window/window.h"

namespace {

constexpr int kPollMillis = 10;
constexpr const char* kErrorCaption = "Error";
constexpr const char* kCommandPrefix = "command";
// Results of kirn_winload, as the system's program loader gives them.
constexpr int kModuleStarted = 33, kModuleNotFound = 2, kModuleFailed = 0;
// Show modes of kirn_winload that go on without the wait.
constexpr int kNoWaitShowModes[] = {4, 7, 8};

// The program the last start is to wait for (none once waited for or let go).
pl::Process& awaited() {
  static pl::Process p;
  return p;
}

void letGo() {
  awaited().detach();
  awaited() = pl::Process();
}

void setAwaited(pl::Process child) {
  letGo();
  awaited() = std::move(child);
}

// Takes the waiting window messages: paints, sizes and the like are
// handled; input and timer ticks are dropped (nothing starts while the
// program runs); a quit request is kept for after the wait.
void handleWaitingMessages(bool& quitSeen, int& quitCode) {
  pl::Message m;
  while (pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove)) {
    if (m.id == pl::msg::quit) {
      quitSeen = true;
      quitCode = static_cast<int>(m.wparam);
    } else if (yv::inputWhileWaiting(m.id) || m.id == pl::msg::timer) {
      ctracePrintf("msg.message=%ld\n", static_cast<long>(m.id));
    } else {
      pl::translateMessage(m);
      pl::dispatchMessage(m);
    }
  }
}

bool beginsWithCommand(const std::string& line) {
  return line.size() >= std::strlen(kCommandPrefix) &&
         ::strncasecmp(line.c_str(), kCommandPrefix, std::strlen(kCommandPrefix)) == 0;
}

bool hasFolder(const std::string& name) {
  return name.find_first_of("/\\") != std::string::npos || pl::hasDriveLetter(name);
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

namespace yv {

Command_Words commandProgram(std::string_view commandLine) {
  Command_Words words;
  words.argv = pl::splitCommandLine(commandLine);
  if (words.argv.empty() || !hasFolder(words.argv.front())) return words;
  words.argv.front() = pl::nativePath(words.argv.front());
  words.folder = folderOf(words.argv.front());
  return words;
}

std::string commandFailureText(const std::string& command, int error) {
  switch (error) {
    case ENOENT:
      return "Command:-" + command + "\nExecute_system_command failed; Bad command or file name";
    case ENOTDIR: return "Execute_system_command failed; Path not found";
    case ENOMEM:
    case E2BIG: return "Execute_system_command failed;insuffucient memory ";
    case ENOEXEC:
    case EACCES: return "Execute_system_command failed;Executable file invalid";
    default: return "Execute_system_command failed; error code=" + std::to_string(error);
  }
}

}  // namespace yv

void flushDisplay() {
  if (display_hold() != 0) return;
  // The drawing window's cursor as it should be, then what is buffered.
  yv::showCursorHandle(Screen_Setup.currentCursor);
  flush_output();
}

void waitForReturn(int flag) {
  flushDisplay();
  if (flag != 0 || !awaited().started()) return letGo();
  Waiting_For_Program.waiting = 1;
  bool quitSeen = false;
  int quitCode = 0;
  while (awaited().running()) {
    handleWaitingMessages(quitSeen, quitCode);
    if (awaited().waitFor(kPollMillis)) break;
  }
  handleWaitingMessages(quitSeen, quitCode);
  awaited() = pl::Process();
  ctracePrintf("aft wait\n");
  Waiting_For_Program.waiting = 0;
  if (quitSeen) pl::postQuitMessage(quitCode);
}

void Execute_system_command(const char* commandLine, int mode, int& status) {
  status = 0;
  if (Print_View_Common.printerOutput != 0) return;
  const std::string line = commandLine != nullptr ? commandLine : "";
  yv::Command_Words words = yv::commandProgram(line);
  // A command of the command runner runs in the work folder; any other in
  // its program's own folder, this program's current folder left as it is.
  if (beginsWithCommand(line)) words.folder = pl::nativePath(yv::workDir());
  pl::Process child;
  int error = ENOENT;
  if (words.argv.empty() || !child.start(words.argv, words.folder, &error)) {
    status = 1;
    yv::showBox(yv::commandFailureText(line, error), kErrorCaption, yv::box::IconInformation);
    return;
  }
  setAwaited(std::move(child));
  const bool waits =
      mode == yv::system_command::kRunAndWait || mode == yv::system_command::kRunHiddenAndWait;
  waitForReturn(waits ? 0 : mode);
}

void kirn_winload(int waitFlag, char* commandLine, int length, int showMode, int& result) {
  ctracePrintf("Start:kirn_winload\n");
  const std::size_t used = commandLine == nullptr || length <= 0
                               ? 0
                               : ::strnlen(commandLine, static_cast<std::size_t>(length));
  const std::string line(commandLine != nullptr ? commandLine : "", used);
  ctracePrintf("sz_command_line==%sXX\n", line.c_str());
  // The module name ends at the first blank, or at a "/" that starts a
  // switch (a name that begins with "/" is an absolute path).
  const std::size_t from = !line.empty() && line.front() == '/' ? 1 : 0;
  const std::size_t end = line.find_first_of(from == 1 ? " " : " /", from);
  const std::string name = line.substr(0, end);
  const std::string parameters = end == std::string::npos ? std::string() : line.substr(end);
  ctracePrintf("sz_module_name==%s\n", name.c_str());
  std::string program;
  if (hasFolder(name)) {
    program = pl::findProgram(pl::nativePath(name));
  } else if (!name.empty()) {
    program = pl::findProgram(pl::nativePath(yv::installDir() + name));
    if (program.empty()) program = pl::findProgram(name);
  }
  if (program.empty()) {
    ctracePrintf("kirn_winload: no program %s\n", name.c_str());
    result = kModuleNotFound;
    return;
  }
  std::vector<std::string> argv{program};
  for (std::string& word : pl::splitCommandLine(parameters)) argv.push_back(std::move(word));
  pl::Process child;
  if (!child.start(argv)) {
    result = kModuleFailed;
    return;
  }
  result = kModuleStarted;
  setAwaited(std::move(child));
  for (int mode : kNoWaitShowModes)
    if (showMode == mode) return letGo();
  waitForReturn(waitFlag);
}
