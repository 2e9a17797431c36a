/*
 * Opens the display before any window is made: a failure is printed and turned into an exit code,
 * while success sends later display errors to the trace.
 */
#include "gui/display_choice.h"

#include <cstdio>
#include <string>

#include "base/tracing.h"
#include "platform/window/window.h"

namespace {
void traceDisplayError(const char* line) { trcPrintf("display> %s\n", line); }
}  // namespace

bool gxChooseDisplay(const char* program, int& exitCode) {
  std::string problem;
  exitCode = 0;
  if (!pl::openDisplay(problem)) {
    std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
    exitCode = pl::kDisplayExitCode;
    return false;
  }
  pl::setDisplayErrorSink(traceDisplayError);
  return true;
}
