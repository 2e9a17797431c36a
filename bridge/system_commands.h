#pragma once
// Outside programs and system commands of the engine: started from argument
// vectors (never through a shell), waited for on their end while the
// windows keep repainting.
#include <string>
#include <vector>

namespace yv::system_command {
// Modes of Execute_system_command.
inline constexpr int kRunAndWait = 0, kRunAndGoOn = 1, kRunHiddenAndWait = 2;
}  // namespace yv::system_command

// Runs a command line: its first word is the program (a folder in its name
// becomes the program's working folder; a command beginning with "command"
// runs in the work folder), the other words its arguments. Mode 0 run and
// wait, 1 run and go on, 2 run hidden and wait (there is no hidden start:
// as 0). Status 0 when started (or while output goes to the printer, when
// nothing is run), 1 when it could not start (with the error box).
void Execute_system_command(const char* commandLine, int mode, int& status);
// Brings the drawing window up to date; with flag 0 then waits for the end
// of the program the last command started, handling window messages
// meanwhile (input to this program is dropped). Any other flag, or no such
// program, returns at once.
void waitForReturn(int flag);
// Unless the display holds its output: the drawing window's cursor and the
// buffered output drawn.
void flushDisplay();
// Starts an outside program module: the command line's text up to the first
// blank or "/" names it, the rest is its parameter text (split into words).
// Only an existing program is started: a name with a folder, or one found in
// the installation folder or on PATH. result: above 31 started, 2 not found,
// 0 could not start. Unless the show mode is 8, 7 or 4, waitForReturn with
// the wait flag.
void kirn_winload(int waitFlag, char* commandLine, int length, int showMode, int& result);

namespace yv {
// The words of a command line with its program named as a Linux path (the
// drive form mapped), and the program's folder ("" for a bare name).
struct Command_Words {
  std::vector<std::string> argv;
  std::string folder;
};
Command_Words commandProgram(std::string_view commandLine);
// The text of the error box for a command that could not start.
std::string commandFailureText(const std::string& command, int error);
}  // namespace yv
