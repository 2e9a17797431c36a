#include "base/document_opening.h"

#include <string>
#include <vector>

#include "base/box_styles.h"
#include "base/string_table.h"
#include "base/system_hooks.h"
#include "base/system_services.h"
#include "base/tracing.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

std::string text(int number) {
  const char* t = yv::stringTableText(number);
  return t != nullptr ? t : "";
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string extensionOf(const std::string& path) {
  const std::size_t dot = path.find_last_of("./");
  return dot == std::string::npos || path[dot] == '/' ? std::string() : path.substr(dot);
}

// Starts the command's words and the file as one more argument; 0 or the
// reason it could not start.
int startWithFile(const std::string& command, const std::string& file, const std::string& folder) {
  std::vector<std::string> argv = pl::splitCommandLine(command);
  if (argv.empty()) return ENOENT;
  argv.push_back(file);
  pl::Process child;
  int error = 0;
  if (!child.start(argv, folder, &error)) return error != 0 ? error : ENOENT;
  child.detach();
  return 0;
}

int openByType(const std::string& file) {
  if (!pl::isFile(file)) return yv::document::kFileMissing;
  std::string command;
  int status = 1;
  programForType(extensionOf(file).c_str(), command, status);
  if (status != 0) return yv::document::kNoAssociation;
  if (startWithFile(command, file, folderOf(file)) == 0) return yv::document::kStarted;
  // The desktop's own opener, where the command itself could not start.
  return pl::openDocument(file) ? yv::document::kStarted : 0;
}

}  // namespace

int openDocument(std::uint32_t /*ownerWindow*/, const char* fileName, const char* program) {
  const std::string file = pl::nativePath(fileName != nullptr ? fileName : "");
  if (program != nullptr && program[0] != '\0') {
    const int error = startWithFile(program, file, std::string());
    if (error == 0) return 1;
    ctracePrintf("createprocess error==%lu\n", static_cast<unsigned long>(error));
    return 0;
  }
  const int result = openByType(file);
  ctracePrintf("ShellExecute:iret==%d\n", result);
  if (result <= 32) {
    const int message = result == yv::document::kNoAssociation ? yv::document::kNoProgramText
                                                               : yv::document::kNotOpenedText;
    yv::above::showBox(text(message), text(yv::document::kErrorCaption), yv::box::IconInformation);
  }
  return result;
}
