#pragma once
// Running an outside program to its end: started from an argument vector
// (never through a shell) in a process group of its own, ended with that
// group when it overruns its time limit, its standard output and standard
// error collected apart up to a limit.
#include <cstddef>
#include <string>
#include <vector>

namespace yv {

struct Outside_Program_Run {
  enum class End { Exited, NotStarted, TimedOut };
  End end = End::NotStarted;
  int startError = 0;  // NotStarted: the reason (an errno value)
  int exitCode = -1;   // Exited: 128 + signal for a killed program
  std::string output;  // standard output, cut at the limit
  std::string errors;  // standard error, cut at the limit
};

// Runs argv[0] (looked up in PATH when it has no slash) with the other words
// as its arguments; seconds is the time limit, maxBytes the limit of each
// stream kept.
Outside_Program_Run runOutsideProgram(const std::vector<std::string>& argv, int seconds,
                                      std::size_t maxBytes = 64 * 1024);

}  // namespace yv

namespace yv {
// The words of a command line by the rules of pl::splitCommandLine: blanks
// separate, double quotes group, backslashes before quotes escape them.
std::vector<std::string> commandWords(const std::string& line);
}  // namespace yv
