/*
 * Wraps the C library and POSIX calls for environment, clocks, child processes and shared
 * libraries. A Process holds a pid and, once known, an exit code; running, wait and waitFor all
 * collect the child's status through waitpid and store it, after which the pid is not queried
 * again. Children receive the current environ, so variables changed through setEnv reach the ones
 * started later. Program lookup and the settings folder read the same environment, and plain
 * library names are tried beside the executable before the system's search.
 */
#include "platform/system.h"

#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

extern char** environ;

namespace pl {

std::optional<std::string> getEnv(std::string_view name) {
  // A string_view need not end in a zero byte, so it is copied for the C call. The value is copied
  // too, since a later setEnv may change the storage it points to.
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool setEnv(std::string_view name, std::string_view value) {
  return ::setenv(std::string(name).c_str(), std::string(value).c_str(), 1) == 0;
}

bool unsetEnv(std::string_view name) { return ::unsetenv(std::string(name).c_str()) == 0; }

std::int64_t wallSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::int64_t wallMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::int64_t monotonicMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double monotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Seconds and hundredths come from one clock reading, so they belong to the same instant.
// 13:05:07.250 gives ((13 * 60 + 5) * 60 + 7) * 100 + 25 = 4710725.
int timeOfDayHundredths() {
  const std::int64_t ms = wallMillis();
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 +
         static_cast<int>((ms % 1000) / 10);
}

std::int64_t highResCounter() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Matches the nanoseconds of highResCounter: a difference of 500000000 divided by this is half a
// second.
std::int64_t highResFrequency() { return 1000000000; }

std::optional<LocalTime> localTime(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  if (::localtime_r(&t, &tm) == nullptr) return std::nullopt;
  LocalTime lt;
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 become March 2024.
  lt.year = tm.tm_year + 1900;
  lt.month = tm.tm_mon + 1;
  lt.day = tm.tm_mday;
  lt.hour = tm.tm_hour;
  lt.minute = tm.tm_min;
  lt.second = tm.tm_sec;
  lt.weekday = tm.tm_wday;
  lt.yearDay = tm.tm_yday;
  // tm_isdst is negative when the state is unknown, which counts as no daylight saving.
  lt.daylightSaving = tm.tm_isdst > 0;
  return lt;
}

void sleepMillis(int millis) {
  if (millis > 0) std::this_thread::sleep_for(std::chrono::milliseconds(millis));
}

std::vector<std::string> splitCommandLine(std::string_view line) {
  std::vector<std::string> args;
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (true) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    // Past this point an argument exists even if it stays empty: a pair of quotes between blanks
    // yields an empty string. An unclosed quote runs to the end of the line.
    if (i >= n) break;
    std::string arg;
    bool quoted = false;
    while (i < n) {
      const char c = line[i];
      if (!quoted && (c == ' ' || c == '\t')) break;
      if (c == '\\') {
        std::size_t slashes = 0;
        while (i < n && line[i] == '\\') {
          ++slashes;
          ++i;
        }
        // Three backslashes and a quote give one backslash and a literal quote, both consumed
        // here. With two, one backslash is added and the quote is left for the next turn, where
        // the quote branch handles it.
        if (i < n && line[i] == '"') {
          arg.append(slashes / 2, '\\');
          if (slashes % 2 == 1) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(slashes, '\\');
        }
        continue;
      }
      if (c == '"') {
        // "a""b" becomes the single argument a"b: the doubled quote adds one quote and quoting
        // stays on.
        if (quoted && i + 1 < n && line[i + 1] == '"') {
          arg += '"';
          i += 2;
          continue;
        }
        quoted = !quoted;
        ++i;
        continue;
      }
      arg += c;
      ++i;
    }
    args.push_back(std::move(arg));
  }
  return args;
}

Process::~Process() {
  // A child still running is left to run; a zombie is collected when it ends.
  if (pid_ > 0 && !exitCode_) detach();
}

// The source gives up its pid, so its destructor does not detach a child that now belongs to this
// object.
Process::Process(Process&& other) noexcept : pid_(other.pid_), exitCode_(other.exitCode_) {
  other.pid_ = -1;
  other.exitCode_.reset();
}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    // A child still running in the target is left to run and reaped by a helper thread; assignment
    // does not kill it.
    if (pid_ > 0 && !exitCode_) detach();
    pid_ = other.pid_;
    exitCode_ = other.exitCode_;
    other.pid_ = -1;
    other.exitCode_.reset();
  }
  return *this;
}

bool Process::start(const std::vector<std::string>& argv, const std::string& workDir,
                    int* errorCode) {
  if (argv.empty() || argv[0].empty()) {
    if (errorCode != nullptr) *errorCode = ENOENT;
    return false;
  }
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers refer to the caller's strings, which stay alive through the spawn; posix_spawnp
  // takes char* but does not change them. The null pointer added below ends the list.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  // The child gets the standard streams alone: the files and sockets this
  // process holds open stay its own, so a program left running (detached)
  // does not keep them, or the locks on them, past this process's end.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = -1;
  // The error number is the return value, not errno, so rc can be handed on as the reason.
  const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    if (errorCode != nullptr) *errorCode = rc;
    return false;
  }
  // glibc's posix_spawnp reports a program that cannot be run as its result.
  pid_ = pid;
  // An object used again must not report the exit code of its earlier child.
  exitCode_.reset();
  if (errorCode != nullptr) *errorCode = 0;
  return true;
}

namespace {
// An exit with 3 gives 3; a child ended by SIGTERM (15) gives 143.
int codeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}
}  // namespace

// More than a query: when the child has ended, this reaps it and stores the code. The stored code
// then stops further waitpid calls, as the system may give a reaped pid to another process.
bool Process::running() {
  if (pid_ <= 0 || exitCode_) return false;
  int status = 0;
  const pid_t r = ::waitpid(pid_, &status, WNOHANG);
  if (r == pid_) {
    exitCode_ = codeOf(status);
    return false;
  }
  return r == 0;
}

int Process::wait() {
  if (pid_ <= 0) return -1;
  if (exitCode_) return *exitCode_;
  int status = 0;
  pid_t r;
  // A signal handled by this process can interrupt the wait, which is then simply repeated. Any
  // other failure is stored as -1.
  do { r = ::waitpid(pid_, &status, 0); } while (r < 0 && errno == EINTR);
  exitCode_ = r == pid_ ? codeOf(status) : -1;
  return *exitCode_;
}

// Polls in steps of 5 ms, so it may return slightly after the limit. The child is checked before
// the clock, so even 0 gives the code of one that has already ended.
std::optional<int> Process::waitFor(int millis) {
  const std::int64_t end = monotonicMillis() + millis;
  while (running()) {
    if (monotonicMillis() >= end) return std::nullopt;
    sleepMillis(5);
  }
  return exitCode_;
}

void Process::detach() {
  if (pid_ > 0 && !exitCode_) {
    // A helper thread reaps the child when it ends, so no zombie stays.
    const int pid = pid_;
    // The thread captures the pid by value, since this object may be gone long before the child
    // ends.
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
  }
  // From here the helper thread alone waits for the child; the object counts as not started and
  // may start another program.
  pid_ = -1;
  exitCode_.reset();
}

std::string systemFolder() {
  std::string folder;
  // A relative XDG_CONFIG_HOME is ignored, as its meaning would change with the current directory.
  if (auto config = getEnv("XDG_CONFIG_HOME"); config && !config->empty() && (*config)[0] == '/') {
    folder = *config;
  } else {
    folder = getEnv("HOME").value_or("/tmp") + "/.config";
  }
  if (folder.back() != '/') folder += '/';
  return folder;
}

// True means that xdg-open was started, not that it managed to show the document.
bool openDocument(const std::string& path) {
  if (::access(path.c_str(), F_OK) != 0) return false;
  Process opener;
  if (!opener.start({"xdg-open", path})) return false;
  opener.detach();
  return true;
}

std::string findProgram(std::string_view name) {
  if (name.empty()) return std::string();
  const std::string wanted(name);
  // Folders usually carry execute permission too, so the test for a regular file keeps them out.
  const auto runnable = [](const std::string& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(file.c_str(), X_OK) == 0;
  };
  if (wanted.find('/') != std::string::npos) return runnable(wanted) ? wanted : std::string();
  const std::string path = getEnv("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
  std::size_t from = 0;
  // The <= lets an empty last entry count: for "/bin:" the second round starts at 5, the size, and
  // searches the current folder.
  while (from <= path.size()) {
    std::size_t colon = path.find(':', from);
    if (colon == std::string::npos) colon = path.size();
    std::string folder = path.substr(from, colon - from);
    if (folder.empty()) folder = ".";
    const std::string file = folder + "/" + wanted;
    if (runnable(file)) return file;
    from = colon + 1;
  }
  return std::string();
}

int currentProcessId() { return static_cast<int>(::getpid()); }

std::string programPath() {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string();
  // readlink writes no terminating zero, so the length comes from its result.
  return std::string(buffer, static_cast<std::size_t>(n));
}

std::string programFolder() {
  std::string path = programPath();
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string libraryFileName(std::string_view name) {
  std::string base(name);
  const auto slash = base.find_last_of("/\\");
  std::string folder;
  if (slash != std::string::npos) {
    folder = base.substr(0, slash + 1);
    base = base.substr(slash + 1);
  }
  const auto so = base.find(".so");
  // Only ".so" at the end or before a dot counts, so "libz.so.1" stays while "a.sound" becomes
  // "liba.sound.so".
  if (so != std::string::npos && (so + 3 == base.size() || base[so + 3] == '.'))
    return folder + base;
  // The extension is compared in lower case, so "Foo.DLL" gives "libFoo.so". A bare ".dll" is too
  // short to be cut, which would leave no name.
  if (base.size() > 4) {
    std::string ext = base.substr(base.size() - 4);
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".dll") base.resize(base.size() - 4);
  }
  return folder + "lib" + base + ".so";
}

// RTLD_NOW makes a library with unresolved functions fail here rather than at a first call. A file
// beside the program that does not load still leaves the system's search to try.
void* loadLibrary(std::string_view name) {
  const std::string file = libraryFileName(name);
  if (file.find('/') != std::string::npos) return ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  const std::string beside = programFolder() + file;
  if (::access(beside.c_str(), F_OK) == 0) {
    if (void* h = ::dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL)) return h;
  }
  return ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* librarySymbol(void* library, const char* symbol) {
  return library == nullptr ? nullptr : ::dlsym(library, symbol);
}

void freeLibrary(void* library) {
  if (library != nullptr) ::dlclose(library);
}

std::string libraryError() {
  // dlerror clears the error it reports, so a second call in a row gives an empty text.
  const char* e = ::dlerror();
  return e != nullptr ? std::string(e) : std::string();
}

void beep() {
  // Redirected error output gets no bell character.
  if (::isatty(STDERR_FILENO)) {
    std::fputc('\a', stderr);
    std::fflush(stderr);
  }
}

}  // namespace pl
