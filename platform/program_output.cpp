/*
 * Runs a child program with posix_spawnp and gathers what it prints through pipes, all under one
 * time limit. runProgram spawns the child, drains the pipes with poll until they close, then waits
 * for the exit in whatever time is left. When the time runs out it kills the child's process group
 * and reaps the child. runForOutput reduces that result to the output of a program that ended.
 */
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
  // An inherited entry is dropped only when the whole name matches: an override of LC_ALL removes
  // "LC_ALL=de", where index 6 holds '=', but leaves "LC_ALLX=1".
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
  // A child ended by SIGKILL (9) gives 137.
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
    // A failed wait counts as an ended program with code -1, not as a time-out.
    if (r < 0 && errno != EINTR) return -1;
    if (monotonicMillis() >= end) return std::nullopt;
    sleepMillis(5);
  }
}

}  // namespace

namespace {

// Appends what was read, beyond the limit read and dropped, so that the
// child is not left blocked on a full pipe.
void keep(std::string& into, const char* bytes, std::size_t n, std::size_t limit) {
  // The min keeps the unsigned subtraction from wrapping. With a limit of 10, 8 bytes held and 5
  // read, room is 2 and the last 3 bytes are dropped.
  const std::size_t room = limit - std::min(limit, into.size());
  into.append(bytes, std::min(room, n));
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& argv, const ProgramLimits& limits) {
  ProgramRun run;
  if (argv.empty() || argv[0].empty()) {
    run.startError = ENOENT;
    return run;
  }
  int out[2];
  int err[2] = {-1, -1};
  if (::pipe2(out, O_CLOEXEC) != 0) {
    run.startError = errno;
    return run;
  }
  if (limits.collectErrors && ::pipe2(err, O_CLOEXEC) != 0) {
    run.startError = errno;
    ::close(out[0]);
    ::close(out[1]);
    return run;
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // args and envp hold bare pointers into argv and envText, so both must stay alive and unchanged
  // until posix_spawnp has returned.
  std::vector<std::string> envText = childEnvironment(limits.environment);
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  if (limits.collectErrors)
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  else
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // A process group of its own, so that a time-out ends whatever the
  // program started as well (a wrapper script's program, for instance).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 means a new group whose id is the child's own pid, so kill(-pid) below reaches it.
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = -1;
  const int rc = ::posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  // The parent must keep no write end open, or read would never see the end of the output and the
  // run would last until its time-out.
  if (err[1] >= 0) ::close(err[1]);
  if (rc != 0) {
    ::close(out[0]);
    if (err[0] >= 0) ::close(err[0]);
    run.startError = rc;
    return run;
  }

  const std::int64_t end = monotonicMillis() + limits.timeoutMillis;
  bool timedOut = false;
  // The pipes still open: standard output, then standard error.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&run.output.text, &run.output.errors};
  int open = err[0] >= 0 ? 2 : 1;
  char buffer[4096];
  while (open > 0) {
    const std::int64_t left = end - monotonicMillis();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    const int ready = ::poll(fds, 2, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    // 0 means the time is up. Another poll error only ends the reading, and the child may still
    // finish before the deadline.
    if (ready <= 0) {
      timedOut = ready == 0;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ::close(fds[i].fd);
        fds[i].fd = -1;  // poll skips it from now on
        --open;
        continue;
      }
      keep(*into[i], buffer, static_cast<std::size_t>(n), limits.maxBytes);
    }
  }
  for (pollfd& p : fds)
    if (p.fd >= 0) ::close(p.fd);
  // A child that closed its output may still run: it gets the time left.
  const std::optional<int> code = timedOut ? std::nullopt : waitChildUntil(pid, end);
  // This also covers a child that has exited while a program it started still holds a pipe open.
  // Text read so far stays in run.output, and exitCode stays -1.
  if (!code) {
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    waitChild(pid);
    run.end = ProgramRun::End::TimedOut;
    return run;
  }
  run.end = ProgramRun::End::Exited;
  run.output.exitCode = *code;
  return run;
}

std::optional<ProgramOutput> runForOutput(const std::vector<std::string>& argv,
                                          const ProgramLimits& limits) {
  ProgramRun run = runProgram(argv, limits);
  // A program that ended with a non-zero code still gives its output, so callers must look at
  // exitCode themselves.
  if (run.end != ProgramRun::End::Exited) return std::nullopt;
  return std::move(run.output);
}

}  // namespace pl
