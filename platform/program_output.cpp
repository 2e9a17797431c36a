#include "platform/program_output.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

#include "platform/system.h"

extern char** environ;

namespace pl {
namespace {

// The inherited environment with the given variables replaced or added.
std::vector<std::string> childEnvironment(
    const std::vector<std::pair<std::string, std::string>>& overrides) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    bool replaced = false;
    for (const auto& [name, value] : overrides)
      if (entry.size() > name.size() && entry.substr(0, name.size()) == name &&
          entry[name.size()] == '=')
        replaced = true;
    if (!replaced) env.emplace_back(entry);
  }
  for (const auto& [name, value] : overrides) env.push_back(name + "=" + value);
  return env;
}

int statusCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

int waitChild(pid_t pid) {
  int status = 0;
  pid_t r;
  do { r = ::waitpid(pid, &status, 0); } while (r < 0 && errno == EINTR);
  return r == pid ? statusCode(status) : -1;
}

// The exit code if the child ends before the monotonic time end.
std::optional<int> waitChildUntil(pid_t pid, std::int64_t end) {
  for (;;) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return statusCode(status);
    if (r < 0 && errno != EINTR) return -1;
    if (monotonicMillis() >= end) return std::nullopt;
    sleepMillis(5);
  }
}

}  // namespace

std::optional<ProgramOutput> runForOutput(const std::vector<std::string>& argv,
                                          const ProgramLimits& limits) {
  if (argv.empty() || argv[0].empty()) return std::nullopt;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> envText = childEnvironment(limits.environment);
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    return std::nullopt;
  }

  ProgramOutput out;
  const std::int64_t end = monotonicMillis() + limits.timeoutMillis;
  bool timedOut = false;
  char buffer[4096];
  for (;;) {
    const std::int64_t left = end - monotonicMillis();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      timedOut = ready == 0;
      break;
    }
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Beyond the limit the output is read and dropped, so the child is not
    // left blocked on a full pipe.
    const std::size_t room = limits.maxBytes - std::min(limits.maxBytes, out.text.size());
    out.text.append(buffer, std::min(room, static_cast<std::size_t>(n)));
  }
  ::close(fds[0]);
  // A child that closed its output may still run: it gets the time left.
  const std::optional<int> code = timedOut ? std::nullopt : waitChildUntil(pid, end);
  if (!code) {
    ::kill(pid, SIGKILL);
    waitChild(pid);
    return std::nullopt;
  }
  out.exitCode = *code;
  return out;
}

}  // namespace pl
