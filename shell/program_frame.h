#pragma once
// The program's frame: start-up in its fixed order, the command loop, and the
// orderly close-down that ends the process.
#include <string>
#include <vector>

// The orderly close-down; ends the process (exit code 0 unless a failed
// start-up step set another) and never returns.
void mainCloseDown();

namespace yv {
// The exit code the close-down ends the process with.
void setCloseDownExitCode(int code);
int closeDownExitCode();
}  // namespace yv
