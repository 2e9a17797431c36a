#include "base/program_start.h"

#include <cstring>

#include "base/box_styles.h"
#include "base/system_hooks.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

constexpr const char* kErrorCaption = "Error";

// The folder of a program path (its own folder is current while it starts,
// so that it finds what lies beside it); empty for a bare name.
std::string folderOf(const std::string& program) {
  const std::size_t slash = program.find_last_of('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? std::string("/") : program.substr(0, slash);
}

}  // namespace

std::string yv::programStartFailure(const std::string& program, int error) {
  return "Command:-" + program + "\nExecute_system_command failed; " + std::strerror(error);
}

std::string yv::programFile(const std::string& name) {
  const bool hasFolder = name.find_first_of("/\\") != std::string::npos || pl::hasDriveLetter(name);
  return pl::findProgram(hasFolder ? pl::nativePath(name) : name);
}

void Start_Program_Detached(const std::vector<std::string>& argv, int& status) {
  status = 1;
  const std::string program = argv.empty() ? std::string() : argv.front();
  pl::Process child;
  int error = 0;
  if (!child.start(argv, folderOf(program), &error)) {
    yv::above::showBox(yv::programStartFailure(program, error), kErrorCaption,
                       yv::box::IconInformation);
    return;
  }
  child.detach();
  status = 0;
}
