#pragma once
// The drive of the folder that was current when the program started, in the
// drive form ("C:"): what a name beginning with a backslash is taken on.
#include <string>

std::string Startup_Drive();
