#pragma once
// Work folders of one task inside the user's private temporary folder: made
// with mode 0700 under a fresh name, removed with all they hold when the task
// ends. Linux paths.
#include <string>
#include <string_view>

namespace yv {

// A new folder named prefix + six random characters in the private temporary
// folder, ending in "/"; empty when none can be made.
std::string makePrivateWorkFolder(std::string_view prefix);
// Removes a folder made by makePrivateWorkFolder and everything in it; a
// path outside the private temporary folder is left alone.
void removePrivateWorkFolder(const std::string& folder);

}  // namespace yv
