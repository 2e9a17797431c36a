#pragma once
// Starting an outside program from an argument vector, never through a
// shell and with no limit on the length of its arguments.
#include <string>
#include <vector>

// Starts the program argv[0] (a Linux path) with the other words as its
// arguments, in the program's own folder, shown normally; it goes on without
// waiting and the program is reaped when it ends. Status 0 when started;
// when it cannot be started, the error box with the reason and status 1.
void Start_Program_Detached(const std::vector<std::string>& argv, int& status);

namespace yv {
// The file a program name starts: a name with a folder (either form) when
// it is an executable file, else the first executable of that name in the
// folders of PATH. Empty when there is none.
std::string programFile(const std::string& name);
// The text of the error box for a program that could not be started.
std::string programStartFailure(const std::string& program, int error);
}  // namespace yv
