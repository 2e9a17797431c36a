// Running a helper program for what it prints: started from an argument
// vector (never through a shell), with standard input and standard error on
// /dev/null, its standard output collected up to a limit, and killed when it
// does not finish in time. For the small query programs of system services
// (a print service's queue list, for instance).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pl {

struct ProgramOutput {
  int exitCode = -1;   // 128 + signal for a killed child
  std::string text;    // standard output, cut at the limit
  std::string errors;  // standard error when collected, cut at the limit
};

struct ProgramLimits {
  int timeoutMillis = 5000;
  std::size_t maxBytes = 1 << 20;
  // Variables set for the child only ("LC_ALL", "C"), over the inherited
  // environment.
  std::vector<std::pair<std::string, std::string>> environment;
  // Standard error is collected into errors (up to maxBytes) instead of
  // going to /dev/null: what a program says when it refuses its work.
  bool collectErrors = false;
};

// How a run ended, for callers that tell the user why a program failed.
struct ProgramRun {
  enum class End { Exited, NotStarted, TimedOut };
  End end = End::NotStarted;
  int startError = 0;  // NotStarted: the reason (an errno value)
  ProgramOutput output;
};
ProgramRun runProgram(const std::vector<std::string>& argv, const ProgramLimits& limits = {});

// Nothing when the program cannot be started or does not end in time (it is
// killed then).
std::optional<ProgramOutput> runForOutput(const std::vector<std::string>& argv,
                                          const ProgramLimits& limits = {});

}  // namespace pl
