#include "base/watched_program.h"

#include <map>

#include "base/engine_reset.h"
#include "platform/ipc/bus.h"
#include "platform/window/window.h"
#include "platform/system.h"

namespace {

std::map<int, pl::Process>& watched() {
  static std::map<int, pl::Process> table;
  return table;
}

void releaseAll() {
  for (auto& [pid, process] : watched()) process.detach();
  watched().clear();
}
// Not a release hook: the close-down leaves the table, so that the end of a
// program told to exit at close-down can still be asked for.
YV_ENGINE_RESET_HOOK(releaseAll);

}  // namespace

namespace yv {

int startWatchedProgram(const std::vector<std::string>& argv, int& error) {
  error = 0;
  pl::Process child;
  if (!child.start(argv, std::string(), &error)) return 0;
  const int pid = child.pid();
  watched()[pid] = std::move(child);
  return pid;
}

bool watchedProgramRunning(int pid) {
  auto it = watched().find(pid);
  return it != watched().end() && it->second.running();
}

std::optional<int> watchedProgramExit(int pid, int millis) {
  auto it = watched().find(pid);
  if (it == watched().end()) return std::nullopt;
  return it->second.waitFor(millis);
}

void releaseWatchedProgram(int pid) {
  auto it = watched().find(pid);
  if (it == watched().end()) return;
  it->second.detach();
  watched().erase(it);
}

bool openMessageBus() { return pl::ipc::openEndpoint(); }
void closeMessageBus() { pl::ipc::closeEndpoint(); }
bool programWindowOnBus(int pid, std::string_view windowClass) {
  return pid > 0 && pl::ipc::windowOnBus(pid, windowClass);
}

bool bringProgramToFront(int pid) { return pl::activateProgramWindow(pid); }

bool postToProgram(int pid, std::string_view windowClass, std::uint32_t message,
                   std::uintptr_t wparam, std::intptr_t lparam) {
  return pid > 0 && pl::ipc::postToProcess(pid, windowClass, message, wparam, lparam);
}

}  // namespace yv
