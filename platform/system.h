#pragma once
// System services of the platform: environment, clocks, processes started
// from argument vectors (never through a shell), libraries loaded by name,
// the program's own file, beeps.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// ---- environment -----------------------------------------------------

std::optional<std::string> getEnv(std::string_view name);
bool setEnv(std::string_view name, std::string_view value);
bool unsetEnv(std::string_view name);

// ---- clocks ----------------------------------------------------------

// Wall clock: seconds and milliseconds since 1 January 1970 (UTC).
std::int64_t wallSeconds();
std::int64_t wallMillis();
// Monotonic clock: never jumps, survives midnight and clock changes. Every
// wait for an elapsed time uses it.
std::int64_t monotonicMillis();
double monotonicSeconds();
// Local time of day in hundredths of a second since midnight (0..8639999).
int timeOfDayHundredths();
// A high-resolution counter and its ticks per second.
std::int64_t highResCounter();
std::int64_t highResFrequency();
// Local calendar time of a wall-clock value.
struct LocalTime {
  int year = 1970, month = 1, day = 1;  // month 1-12
  int hour = 0, minute = 0, second = 0;
  int weekday = 4;  // 0 Sunday
  int yearDay = 0;
  bool daylightSaving = false;
};
std::optional<LocalTime> localTime(std::int64_t seconds);
// Sleeps for the given milliseconds (monotonic).
void sleepMillis(int millis);

// ---- processes -------------------------------------------------------

// Splits a command line into arguments by the usual rule of the Windows
// command line: blanks and tabs separate; double quotes group; 2n backslashes
// before a quote give n backslashes and the quote toggles quoting; 2n+1
// backslashes give n backslashes and a literal quote; other backslashes are
// literal; "" inside quotes gives one quote.
std::vector<std::string> splitCommandLine(std::string_view line);

// A child process started from an argument vector (argv[0] is looked up in
// PATH when it has no slash). Never through a shell.
class Process {
 public:
  Process() = default;
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;

  // Starts the program; workDir empty keeps the current directory. False when
  // it cannot be started (errorCode receives the reason).
  bool start(const std::vector<std::string>& argv, const std::string& workDir = std::string(),
             int* errorCode = nullptr);
  bool started() const { return pid_ > 0; }
  int pid() const { return pid_; }
  // True while the child runs.
  bool running();
  // Waits for the end; gives the exit code (128 + signal for a killed child),
  // -1 when nothing was started.
  int wait();
  // Waits at most the given milliseconds; the exit code when it ended.
  std::optional<int> waitFor(int millis);
  // The exit code once the child has ended.
  std::optional<int> exitCode() const { return exitCode_; }
  // Leaves the child running on its own (it is reaped when it ends).
  void detach();

 private:
  int pid_ = -1;
  std::optional<int> exitCode_;
};

// The file a program name starts: a name with a slash when it is an
// executable file, else the first executable file of that name in the folders
// of PATH (an empty entry is the current folder). Empty when there is none.
std::string findProgram(std::string_view name);

// The id of the running process (what a child's pid() is in its parent).
int currentProcessId();

// ---- folders -----------------------------------------------------------

// The folder the system keeps per-user settings in ($XDG_CONFIG_HOME, else
// ~/.config), ending in "/": where a profile file named without any folder
// lives, as the profile API looks such names up in the system's folder.
std::string systemFolder();

// ---- documents ---------------------------------------------------------

// Opens a document with the program the desktop has for it (xdg-open);
// false when the file is missing or no such program could be started.
bool openDocument(const std::string& path);

// ---- program and libraries ------------------------------------------

// The running program's file and folder (the folder ends in "/").
std::string programPath();
std::string programFolder();

// The file name of a library by its system name: "NAME.dll" or "NAME" gives
// "libNAME.so"; a name that already ends in ".so" stays.
std::string libraryFileName(std::string_view name);
// Loads a library by name: a path is taken as it is; a plain name is looked
// for in the program folder first, then by the system's search. Null on
// failure.
void* loadLibrary(std::string_view name);
void* librarySymbol(void* library, const char* symbol);
void freeLibrary(void* library);
// The last loader error text.
std::string libraryError();

// ---- sound -----------------------------------------------------------

// The default beep (a bell on standard error when it is a terminal).
void beep();

}  // namespace pl
