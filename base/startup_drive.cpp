#include "base/startup_drive.h"

#include <unistd.h>

#include "platform/files.h"

namespace {
// Taken before main, so a later change of folder does not move it; its
// drive form is found when asked, once the drive roots are set.
std::string startupFolder() {
  char buffer[4096];
  const char* cwd = getcwd(buffer, sizeof buffer);
  return cwd != nullptr ? std::string(cwd) : std::string("/");
}
const std::string g_startupFolder = startupFolder();
}  // namespace

std::string Startup_Drive() {
  const std::string folder = pl::driveForm(g_startupFolder);
  return folder.size() >= 2 && folder[1] == ':' ? folder.substr(0, 2) : std::string("C:");
}
