#include "base/outside_program.h"

#include <climits>

#include "platform/program_output.h"
#include "platform/system.h"

namespace yv {

Outside_Program_Run runOutsideProgram(const std::vector<std::string>& argv, int seconds,
                                      std::size_t maxBytes) {
  pl::ProgramLimits limits;
  // A limit beyond what the clock's milliseconds hold is no limit at all.
  limits.timeoutMillis = seconds >= INT_MAX / 1000 ? INT_MAX : (seconds < 0 ? 0 : seconds * 1000);
  limits.maxBytes = maxBytes;
  limits.collectErrors = true;
  pl::ProgramRun run = pl::runProgram(argv, limits);
  Outside_Program_Run result;
  result.startError = run.startError;
  result.exitCode = run.output.exitCode;
  result.output = std::move(run.output.text);
  result.errors = std::move(run.output.errors);
  switch (run.end) {
    case pl::ProgramRun::End::Exited: result.end = Outside_Program_Run::End::Exited; break;
    case pl::ProgramRun::End::TimedOut: result.end = Outside_Program_Run::End::TimedOut; break;
    case pl::ProgramRun::End::NotStarted: result.end = Outside_Program_Run::End::NotStarted; break;
  }
  return result;
}

std::vector<std::string> commandWords(const std::string& line) {
  return pl::splitCommandLine(line);
}

}  // namespace yv
